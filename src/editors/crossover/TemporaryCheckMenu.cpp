/*
 * Adds a menu whose two entries open their windows modally through factories held as members. The
 * object is a child of the main window, which deletes it, and its connections end with it.
 */
#include "editors/crossover/TemporaryCheckMenu.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryCheckMenu::TemporaryCheckMenu(QMainWindow& window, DriversTableServices drivers,
                                       CompensationViewServices compensation)
    : QObject(&window), m_drivers(drivers, &window), m_compensation(compensation, &window)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Check"));
    QAction* table = menu->addAction(QStringLiteral("All drivers..."));
    table->setShortcut(Qt::Key_F2);
    connect(table, &QAction::triggered, this, [this] { m_drivers.ShowModal(); });
    connect(menu->addAction(QStringLiteral("Compensation networks...")), &QAction::triggered, this,
            [this] { m_compensation.ShowModal(); });
}
