/*
 * Builds the five curve stores before the engine that receives them; the declaration order of the
 * members ensures this.
 */
#include "engine/EngineCore.h"

EngineCore::EngineCore(AppState& state, ErrorReporter& reporter, const LanguageTexts& texts)
    : HiddenGraph(texts),
      Response(texts),
      Impedance(texts),
      FineResponse(texts),
      VerticalPolar(texts),
      Engine(state, reporter, texts, HiddenGraph, {Response, Impedance, FineResponse, VerticalPolar})
{}
