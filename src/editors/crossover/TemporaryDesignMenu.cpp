#include "editors/crossover/TemporaryDesignMenu.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "shell/TemporaryFilterMenu.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryDesignMenu::TemporaryDesignMenu(QMainWindow& window, CrossoverDesignServices crossover,
                                         ListeningGeometryServices geometry, TemporaryFilterMenu& filterWindows)
    : QObject(&window), m_window(window), m_crossover(crossover), m_geometry(geometry), m_filterWindows(filterWindows)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Design"));
    connect(menu->addAction(QStringLiteral("Crossover design...")), &QAction::triggered, this, [this] {
        {
            frmCalcoloCrossover2 dialog(m_crossover, &m_window);
            dialog.exec();
        }
        if (!m_crossover.engine.State.DialogCancelled)
            m_filterWindows.ShowFilterWindows();
    });
    connect(menu->addAction(QStringLiteral("Listening geometry...")), &QAction::triggered, this, [this] {
        frmSistema dialog(m_geometry, &m_window);
        dialog.exec();
    });
}
