#pragma once
#include <QString>

// The windows the engine addresses while it recomputes or changes the model. The real windows
// implement these; tests fake them.

// The three filter windows, one per way (0 to 2).
class FilterWindowsView
{
public:
    virtual ~FilterWindowsView() = default;
    // Whether the window of the way exists; a missing window is skipped.
    virtual bool Exists(int way) const = 0;
    // Assigns the window's hidden index field (txtIndex): the window shows that way again,
    // loading its schematic and values from the model. Assigning the text it holds changes nothing.
    virtual void SetIndex(int way, const QString& text) = 0;
    // The caption of the label naming the type of the way's driver (lblTipo).
    virtual void SetTypeCaption(int way, const QString& text) = 0;
};

// The results window.
class ResultsWindowView
{
public:
    virtual ~ResultsWindowView() = default;
    // The caption of the polar graph's reference-level label (lblFRef).
    virtual void ShowPolarReference(const QString& text) = 0;
    // Reloads the filter windows and the results window from the model and, with recompute,
    // recomputes every curve with RicalcolaTutto(clearHistory).
    virtual void AggiornaFinestre(bool recompute, bool clearHistory) = 0;
};

// For work without any window (test tools, benchmarks): no filter window exists, and the results
// window has nothing to show or reload.
class NoFilterWindows : public FilterWindowsView
{
public:
    bool Exists(int) const override { return false; }
    void SetIndex(int, const QString&) override {}
    void SetTypeCaption(int, const QString&) override {}
};

class NoResultsWindow : public ResultsWindowView
{
public:
    void ShowPolarReference(const QString&) override {}
    void AggiornaFinestre(bool, bool) override {}
};
