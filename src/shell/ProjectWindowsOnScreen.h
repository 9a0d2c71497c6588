#pragma once
#include "files/ui/ProjectWindows.h"

class FilterWindowSet;
class ResultsWindowOnDemand;
struct AcousticEngine;

// The windows an opened or saved project is shown in, as the open and save flows ask for them: the
// program's three filter windows and its results window, over the engine they show.
class ProjectWindowsOnScreen : public ProjectWindows
{
public:
    ProjectWindowsOnScreen(AcousticEngine& engine, FilterWindowSet& filters, ResultsWindowOnDemand& results)
        : m_engine(engine),
          m_filters(filters),
          m_results(results)
    {}

    void RebuildFilterWindows() override;
    void ShowOpenedProject() override;
    void ColourWays() override;
    void ShowGraphTitles() override;
    void ShowGraphSwitches() override;
    void RaiseResults() override;
    const QPixmap& ElementPicture(int kind, bool horizontal) const override;

private:
    AcousticEngine& m_engine;
    FilterWindowSet& m_filters;
    ResultsWindowOnDemand& m_results;
};
