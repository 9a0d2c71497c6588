#pragma once
#include <QPoint>

class QAction;
class QDialog;
class QMenu;

// Where a window's popup menus and modal dialogs run. The real one waits in Qt's modal loops;
// tests choose a menu entry or work the dialog and close it, without a person.
class ModalPresenter
{
public:
    virtual ~ModalPresenter() = default;
    // Pops the menu up at a global screen position and returns the chosen entry (null when the
    // menu was dismissed). The entry's own triggered handlers have run when it returns.
    virtual QAction* PopUp(QMenu& menu, QPoint globalPosition) = 0;
    // Shows the dialog modally and returns when it is hidden or closed, with its result code.
    virtual int RunModal(QDialog& dialog) = 0;
};
