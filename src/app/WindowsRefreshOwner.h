#pragma once
#include "widgets/WindowsRefresh.h"

#include <functional>

class WindowLayout;
class frmGrafici;
struct AcousticEngine;

// The one owner of "refresh every window", over the engine, the filter windows the engine
// addresses, the results window and the layout. Undo (the results window's image and Esc in a
// filter window), the open flow, the new-project wizard, the crossover design dialog and the
// start-up are handed it through their services. Without a results window (after it unloaded at
// shut-down) there is nothing to refresh.
class WindowsRefreshOwner : public WindowsRefresh
{
public:
    WindowsRefreshOwner(AcousticEngine& engine, std::function<frmGrafici*()> resultsWindow, WindowLayout& layout);

    void AggiornaFinestre(bool recompute, bool clearHistory) override;
    void ShowRestoredProject() override;

private:
    AcousticEngine& m_engine;
    std::function<frmGrafici*()> m_resultsWindow;
    WindowLayout& m_layout;
};
