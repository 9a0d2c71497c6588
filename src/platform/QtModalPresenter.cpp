/*
 * Runs menus and dialogs in nested event loops, blocking until they close.
 */
#include "platform/QtModalPresenter.h"

#include <QDialog>
#include <QMenu>

QAction* QtModalPresenter::PopUp(QMenu& menu, QPoint globalPosition) { return menu.exec(globalPosition); }

int QtModalPresenter::RunModal(QDialog& dialog) { return dialog.exec(); }
