#pragma once
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/drivers/frmSistema.h"

#include <QObject>

class QMainWindow;

// Temporary, until the main window's menu bar exists: a plain "Design" menu on the main window
// that opens the crossover design dialog and the listening-geometry dialog.
class TemporaryDesignMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryDesignMenu(QMainWindow& window, CrossoverDesignServices crossover, ListeningGeometryServices geometry);

private:
    QMainWindow& m_window;
    CrossoverDesignServices m_crossover;
    ListeningGeometryServices m_geometry;
};
