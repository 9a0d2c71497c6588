#pragma once
#include "widgets/WindowsRefresh.h"

#include <functional>
#include <utility>
#include <vector>

// A refresh of every window that records the refreshes it is asked for; a refresh after a restore
// is one with recompute and clearHistory, as the program's own ends.
class RecordingRefresh : public WindowsRefresh
{
public:
    void AggiornaFinestre(bool recompute, bool clearHistory) override
    {
        refreshes.emplace_back(recompute, clearHistory);
        if (onRefresh)
            onRefresh(recompute, clearHistory);
    }
    void ShowRestoredProject() override
    {
        ++restores;
        AggiornaFinestre(true, true);
    }

    std::vector<std::pair<bool, bool>> refreshes;
    int restores = 0;
    std::function<void(bool, bool)> onRefresh;
};
