/*
 * Adds a menu whose commands each open the driver editor for one way.
 */
#include "editors/drivers/TemporaryDriverMenu.h"

#include "engine/Progetto.h"
#include "files/ui/ModificaAltoparlante.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryDriverMenu::TemporaryDriverMenu(QMainWindow& window, DriverEditorFactory& editors) : QObject(&window)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Drivers"));
    // way is captured by value, so each command keeps its own number; way 0 reads "Driver of way
    // 1".
    for (int16_t way = 0; way < WayCount; ++way)
        connect(menu->addAction(QStringLiteral("Driver of way %1").arg(way + 1)), &QAction::triggered, this,
                [&editors, way] { ModificaAltoparlante(editors, way); });
}
