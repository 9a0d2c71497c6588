#pragma once
#include "shell/StartupCollaborators.h"

class FilterWindowSet;
class QMdiArea;
class ResultsWindowOnDemand;

// Temporary, until the layout modes exist: whatever mode is asked for, the filter windows that
// exist are shown one below the other at the left of the main window's area and the results
// window fills the rest of it.
class TiledWindowLayout : public WindowLayout
{
public:
    // The area and the windows to arrange; until then nothing is arranged.
    void Attach(QMdiArea* area, FilterWindowSet& filters, ResultsWindowOnDemand& results);

    void DisponiFinestre(int layoutMode, bool force) override;

private:
    QMdiArea* m_area = nullptr;
    FilterWindowSet* m_filters = nullptr;
    ResultsWindowOnDemand* m_results = nullptr;
};
