#pragma once
#include <QObject>

// A paste into a text box of the program takes the plain text of the system's clipboard (the paste
// keys) or, on a middle-click, of X's primary selection, and does nothing when that holds no text.
// Qt's own paste into a multi-line box ends the program when no X client owns what it pastes from
// (a fresh session, or after the program that last selected or copied text has quit): the box asks
// for the data, gets an empty answer it cannot read, and crashes. Installed once on the
// application, this takes the middle-click (at its release, where Qt pastes) from every editable
// text box, and the paste keys from every editable multi-line box, and pastes the text itself:
// where the click put the caret, or over the selection, as Qt does.
class PlainTextPaste : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
