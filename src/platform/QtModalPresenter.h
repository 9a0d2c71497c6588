#pragma once
#include "platform/ModalPresenter.h"

// Popup menus and modal dialogs in Qt's own modal loops.
class QtModalPresenter : public ModalPresenter
{
public:
    QAction* PopUp(QMenu& menu, QPoint globalPosition) override;
    int RunModal(QDialog& dialog) override;
};
