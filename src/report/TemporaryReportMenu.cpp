/*
 * Adds the menu and its command to the window's menu bar and passes the command on to the dialog
 * factory; the window owns this object and deletes it.
 */
#include "report/TemporaryReportMenu.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryReportMenu::TemporaryReportMenu(QMainWindow& window, PrintDialogServices services)
    : QObject(&window)
    , m_factory(std::move(services), &window)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Report"));
    QAction* print = menu->addAction(QStringLiteral("Print project..."));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] { m_factory.mnuFileStampaProgetto(); });
}
