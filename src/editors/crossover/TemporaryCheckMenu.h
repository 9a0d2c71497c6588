#pragma once
#include "editors/crossover/CompensationViewFactory.h"
#include "editors/drivers/DriversTableFactory.h"

#include <QObject>

class QMainWindow;

// Temporary, until the main window's menu bar exists: a plain "Check" menu on the main window that
// opens the drivers table (F2) and the compensation view.
class TemporaryCheckMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryCheckMenu(QMainWindow& window, DriversTableServices drivers, CompensationViewServices compensation);

private:
    DriversTableFactory m_drivers;
    CompensationViewFactory m_compensation;
};
