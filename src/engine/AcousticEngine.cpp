#include "engine/AcousticEngine.h"

#include <QCoreApplication>

AcousticEngine::AcousticEngine(AppState& state, ErrorReporter& reporter, const LanguageTexts& language,
                               BodeCurveStore& hiddenGraph, ResultGraphs graphs, FilterWindowsView& filters,
                               ResultsWindowView& results)
    : State(state), Reporter(reporter), Lingua(language), HiddenGraph(hiddenGraph), Graphs(graphs),
      Filters(filters), Results(results), Yield([] { QCoreApplication::processEvents(); })
{
}
