#pragma once
#include "engine/AcousticEngine.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"

class ErrorReporter;
class LanguageTexts;
struct AppState;

// The five curve stores and the engine that computes into them, built once before any window.
// The graphs of the windows are handed these stores; they never own one. The engine starts
// without windows and the windows attach themselves as they are created.
class EngineCore
{
public:
    EngineCore(AppState& state, ErrorReporter& reporter, const LanguageTexts& texts);

    BodeCurveStore HiddenGraph;    // the main window's scratch store of the driver-curve synthesis
    BodeCurveStore Response;       // the results window's response graph (50 dB span)
    BodeCurveStore Impedance;      // its impedance graph
    BodeCurveStore FineResponse;   // its fine-scale response graph (5 dB span)
    PolarCurveStore VerticalPolar; // its polar graph
    AcousticEngine Engine;
};
