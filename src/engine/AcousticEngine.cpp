/*
 * Binds the engine to the stores it works on and sets the default Yield, which turns the message
 * loop but holds user input back.
 */
#include "engine/AcousticEngine.h"

#include <QCoreApplication>

AcousticEngine::AcousticEngine(AppState& state, ErrorReporter& reporter, const LanguageTexts& language,
                               BodeCurveStore& hiddenGraph, ResultGraphs graphs)
    : State(state),
      Reporter(reporter),
      Lingua(language),
      HiddenGraph(hiddenGraph),
      Graphs{graphs},
      Yield([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); })
{}
