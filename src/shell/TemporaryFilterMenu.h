#pragma once
#include <QObject>

class FilterWindowSet;
class QMainWindow;
class ResultsWindowOnDemand;
struct AcousticEngine;

// Temporary, until the main window's own menu bar and open flow exist: a plain "Filters" menu on
// the main window whose one command creates the three filter windows for the project in memory
// (the open one, or the new-project defaults) and brings every window in line with it, as the
// end of the new-project wizard does: curves labelled, windows reloaded and laid out, every curve
// recomputed, colours and switches set; what they show is the undo snapshot, as after a project
// load.
class TemporaryFilterMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryFilterMenu(QMainWindow& window, AcousticEngine& engine, FilterWindowSet& windows,
                        ResultsWindowOnDemand& results);

    void ShowFilterWindows();

private:
    AcousticEngine& m_engine;
    FilterWindowSet& m_windows;
    ResultsWindowOnDemand& m_results;
};
