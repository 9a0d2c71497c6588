#pragma once
#include "engine/Progetto.h"

struct AcousticEngine;

// Completes a project that has just become the open one, as opening a file does: each driver is
// checked; a QMT project's drivers get their curves synthesised from their parameters (a driver
// that already has curves keeps them), a "2.0" project's drivers take the curves read with the
// file, which stay theirs while they hold the parameters read with them (MakeDriverCurves); the reference frequency
// defaults to 3500 Hz; the listening geometry and the direction tables are computed, and the vertical listening angle
// becomes the one the heights give; the project is marked open. The curves are not recomputed here.
void PrepareOpenedProject(AcousticEngine& engine, const DriverCurveSet& curvesRead);
