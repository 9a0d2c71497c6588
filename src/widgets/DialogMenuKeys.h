#pragma once
#include <QObject>

// Alt with a letter is a menu's key in the program: a window that previews its keys opens the menu
// and keeps the key from its controls (KeyPreview). A dialog has no menu and passes no key to the
// shortcuts, so there the key does nothing at all; but X hands the letter over as text, and a
// text box of the dialog would type it. Installed once on the application, this keeps Alt with a
// letter from every control of a dialog. A letter that a button or label of the dialog marks as
// its own still works: Qt runs such a key before it delivers it.
class DialogMenuKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
