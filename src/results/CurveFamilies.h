#pragma once
#include <cstdint>

class frmGrafici;

// The results window's curve families: their labels and switches, shown again after the project
// changed as a whole (created, opened, restored from the undo snapshot, redesigned). The refresh
// of every window (WindowsRefresh) uses them.

// Labels way `way`'s curves by its filter type, shows the reference frequency in the polar box
// (empty for 0) and enables every way's level and impedance curve by whether the way is active.
void AggiornaCurveVia(frmGrafici& window, int16_t way);

// The curve-family switches from the project's flags; a switch that changes recomputes unless
// the windows are being reloaded.
void AggiornaCheckGrafici(frmGrafici& window);
