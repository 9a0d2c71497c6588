#pragma once
#include "engine/DirectionMatrices.h"
#include "engine/PathLevelsAndPhases.h"

#include <array>
#include <functional>

class BodeCurveStore;
class ErrorReporter;
class ResultsWindowView;
class FilterWindowsView;
class LanguageTexts;
class PolarCurveStore;
struct AppState;

// The curve stores of the results window's graphs: the engine's result store.
struct ResultGraphs
{
    BodeCurveStore& Response;     // response: way level 4w and phase 4w + 1, totals 12 and 13, room 16 and 17
    BodeCurveStore& Impedance;    // impedance: way modulus 4w + 2 and phase 4w + 3, total 14 and 15
    BodeCurveStore& FineResponse; // fine-scale response: a copy of 12 and 13
    PolarCurveStore& VerticalPolar;   // vertical polar diagram, curve 0
};

// Everything a recomputation reads and writes besides the model itself: the application state,
// the result graphs, the main window's hidden scratch graph, the geometry tables, the windows the
// engine addresses and the error reporter. `main` builds one once the results window exists and
// hands it to every editor that recomputes; a test builds its own around fakes.
struct AcousticEngine
{
    AcousticEngine(AppState& state, ErrorReporter& reporter, const LanguageTexts& language,
                   BodeCurveStore& hiddenGraph, ResultGraphs graphs, FilterWindowsView& filters,
                   ResultsWindowView& results);

    AppState& State;
    ErrorReporter& Reporter;
    const LanguageTexts& Lingua;
    BodeCurveStore& HiddenGraph; // scratch store of the driver-curve synthesis
    ResultGraphs Graphs;
    FilterWindowsView& Filters;
    ResultsWindowView& Results;

    // Per way and grid point, the direct and floor-reflected path terms (the geometry chain fills them).
    PathLevelsAndPhases Paths;
    // The vertical polar circle and the 36 room directions (the geometry chain fills them).
    DirectionMatrices Directions;

    // Where each driver's curves in CurveAltoparlanti came from: true when a project file supplied
    // them, false when they were synthesised from the driver's parameters. Not part of the project
    // record, so an undo restore leaves it alone; whoever fills the curves sets it.
    std::array<bool, 3> CurvesFromFile{};

    // One turn of the message loop (QCoreApplication::processEvents by default).
    std::function<void()> Yield;

    // A recomputation is running: a recomputation requested from inside it (through an error box's
    // own event loop) is dropped.
    bool RecomputeRunning = false;
};
