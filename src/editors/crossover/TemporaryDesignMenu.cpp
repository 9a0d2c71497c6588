/*
 * Adds a menu whose two entries each build a dialog on the stack and run it with exec(), so every
 * choice starts a new dialog that is gone once closed. The window owns this object as its child.
 */
#include "editors/crossover/TemporaryDesignMenu.h"


#include <QMainWindow>
#include <QMenuBar>

TemporaryDesignMenu::TemporaryDesignMenu(QMainWindow& window, CrossoverDesignServices crossover,
                                         ListeningGeometryServices geometry)
    : QObject(&window), m_window(window), m_crossover(crossover), m_geometry(geometry)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Design"));
    connect(menu->addAction(QStringLiteral("Crossover design...")), &QAction::triggered, this, [this] {
        frmCalcoloCrossover2 dialog(m_crossover, &m_window);
        dialog.exec();
    });
    connect(menu->addAction(QStringLiteral("Listening geometry...")), &QAction::triggered, this, [this] {
        frmSistema dialog(m_geometry, &m_window);
        dialog.exec();
    });
}
