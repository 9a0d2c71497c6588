#pragma once
#include <QString>

// The results window as the engine and the start-up address it. The results window implements
// it; tests fake it.
class ResultsWindowView
{
public:
    virtual ~ResultsWindowView() = default;
    // The caption of the polar graph's reference-level label (lblFRef).
    virtual void ShowPolarReference(const QString& text) = 0;
    // Reloads the filter windows and the results window from the model, lays the windows out and,
    // with recompute, recomputes every curve with RicalcolaTutto(clearHistory).
    virtual void AggiornaFinestre(bool recompute, bool clearHistory) = 0;
};

// For work without the results window (before it exists, test tools, benchmarks): nothing to
// show or reload.
class NoResultsWindow : public ResultsWindowView
{
public:
    void ShowPolarReference(const QString&) override {}
    void AggiornaFinestre(bool, bool) override {}
};
