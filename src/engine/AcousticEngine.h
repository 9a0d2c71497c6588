#pragma once
#include "engine/DirectionMatrices.h"
#include "engine/DriverCurveSource.h"
#include "engine/FilterWindowsView.h"
#include "engine/PathLevelsAndPhases.h"
#include "engine/Progetto.h"
#include "engine/ResultsWindowView.h"
#include "engine/UndoImage.h"

#include <array>
#include <functional>

class BodeCurveStore;
class ErrorReporter;
class LanguageTexts;
class PolarCurveStore;
struct AppState;

// The curve stores of the results window's graphs: the engine's result store.
struct ResultGraphs
{
    BodeCurveStore& Response;       // way levels and phases, totals, room field (CurvaGrafico)
    BodeCurveStore& Impedance;      // way impedances and the total impedance
    BodeCurveStore& FineResponse;   // fine-scale response: a copy of the total level and phase
    PolarCurveStore& VerticalPolar; // vertical polar diagram, curve 0
};

// Everything a recomputation reads and writes besides the model itself: the application state,
// the result graphs, the main window's hidden scratch graph, the geometry tables, the windows the
// engine addresses and the error reporter. The composition root builds the one instance before
// any window exists, so it starts without windows; the filter and results windows attach
// themselves when they are created. A test builds its own around fakes.
struct AcousticEngine
{
    AcousticEngine(AppState& state, ErrorReporter& reporter, const LanguageTexts& language, BodeCurveStore& hiddenGraph,
                   ResultGraphs graphs);
    AcousticEngine(const AcousticEngine&) = delete;
    AcousticEngine& operator=(const AcousticEngine&) = delete;

    FilterWindowsView& Filters() const { return *m_filters; }
    ResultsWindowView& Results() const { return *m_results; }
    void AttachFilterWindows(FilterWindowsView& windows) { m_filters = &windows; }
    void AttachResultsWindow(ResultsWindowView& window) { m_results = &window; }
    // The results window's Undo image: a step lights it, every undo snapshot darkens it.
    UndoImage& Undo() const { return *m_undo; }
    void AttachUndoImage(UndoImage& image) { m_undo = &image; }

    AppState& State;
    ErrorReporter& Reporter;
    const LanguageTexts& Lingua;
    BodeCurveStore& HiddenGraph; // scratch store of the driver-curve synthesis
    ResultGraphs Graphs;

    // Per way and grid point, the direct and floor-reflected path terms (the geometry chain fills them).
    PathLevelsAndPhases Paths;
    // The vertical polar circle and the 36 room directions (the geometry chain fills them).
    DirectionMatrices Directions;

    // The curves a project file gave each driver, with the parameters it gave with them
    // (MakeDriverCurves shows them while the driver holds those parameters). Not part of the
    // project record, so an undo restore leaves them alone; an open sets them, a new driver
    // clears them.
    std::array<FileDriverCurves, WayCount> FileCurves{};

    // One turn of the message loop in the middle of a piece of work: windows repaint and timers fire,
    // but input waits until the work is done (QCoreApplication::processEvents without user input
    // by default), so that a key or click never runs a command inside another.
    std::function<void()> Yield;

    // A recomputation is running: a recomputation requested from inside it (through an error box's
    // own event loop) is dropped.
    bool RecomputeRunning = false;

private:
    NoFilterWindows m_noFilterWindows;
    NoResultsWindow m_noResultsWindow;
    NoUndoImage m_noUndoImage;
    FilterWindowsView* m_filters = &m_noFilterWindows;
    ResultsWindowView* m_results = &m_noResultsWindow;
    UndoImage* m_undo = &m_noUndoImage;
};
