#pragma once

// "Refresh every window": brings the filter windows and the results window back in line with the
// project after it changed as a whole (created, opened, restored from the undo snapshot,
// redesigned), and recomputes the curves. The composition root implements it over the windows and
// the layout, and hands it to the windows that change the project as a whole through their
// services; the engine knows nothing of it.
class WindowsRefresh
{
public:
    virtual ~WindowsRefresh() = default;
    // With the window-update flag held: reloads the filter windows (way 2 first) with their
    // filters, shows the reference frequency in the polar box, lays the windows out, shows again
    // the response scale that was shown and, with recompute, recomputes every curve
    // (RicalcolaTutto(clearHistory)).
    virtual void AggiornaFinestre(bool recompute, bool clearHistory) = 0;
    // After the undo snapshot was restored into the model: the results window's curve-family
    // switches and listening-position boxes show the restored values, the listening geometry is
    // computed from them, and then AggiornaFinestre(true, true).
    virtual void ShowRestoredProject() = 0;
};

// For work without windows (test tools, benchmarks): nothing to refresh.
class NoWindowsToRefresh : public WindowsRefresh
{
public:
    void AggiornaFinestre(bool, bool) override {}
    void ShowRestoredProject() override {}
};
