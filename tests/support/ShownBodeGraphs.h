#pragma once
#include "graphs/bode/BodeGraph.h"

#include <QApplication>

#include <algorithm>
#include <vector>

// The Bode graphs a person sees, in whatever window they stand.
inline std::vector<BodeGraph*> ShownBodeGraphs()
{
    std::vector<BodeGraph*> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* graph = qobject_cast<BodeGraph*>(widget); graph && graph->isVisible())
            shown.push_back(graph);
    return shown;
}

// Whether a shown graph still waits to draw exactly the traces it shows stretched.
inline bool AShownBodeGraphIsStretched()
{
    const std::vector<BodeGraph*> graphs = ShownBodeGraphs();
    return std::any_of(graphs.begin(), graphs.end(), [](const BodeGraph* g) { return g->HistoryStretched(); });
}
