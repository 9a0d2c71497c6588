#pragma once
#include <QObject>

class FilterWindowSet;
class QMainWindow;
struct AcousticEngine;

// Temporary, until the main window's own menu bar and open flow exist: a plain "Filters" menu on
// the main window whose one command creates the three filter windows for the project in memory
// (the open one, or the new-project defaults), loads them, recomputes the curves and shows the
// windows one below the other; what they show is the undo snapshot, as after a project load.
class TemporaryFilterMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryFilterMenu(QMainWindow& window, AcousticEngine& engine, FilterWindowSet& windows);

    void ShowFilterWindows();

private:
    AcousticEngine& m_engine;
    FilterWindowSet& m_windows;
};
