#pragma once
#include <cstdint>

class FilterWindowsView;
class frmGrafici;

// The results window's part in bringing the windows back in line with the project after it
// changed as a whole (created, opened, restored from the undo snapshot, redesigned) or after the
// user changed a graph's colours. The refresh of every window (EveryWindowRefresh) uses them.

// Labels way `way`'s curves by its filter type, shows the reference frequency in the polar box
// (empty for 0) and enables every way's level and impedance curve by whether the way is active.
void AggiornaCurveVia(frmGrafici& window, int16_t way);

// After the user changed the colours of Bode graph `graph` (0 response, 1 impedance, 2 fine):
// the response and fine graphs share every colour, each way's impedance and the total impedance
// take the colour of the matching level, and the filter windows take their ways' colours.
void SincronizzaColoriCurve(frmGrafici& window, int16_t graph);

// The curve-family switches from the project's flags; a switch that changes recomputes unless
// the windows are being reloaded.
void AggiornaCheckGrafici(frmGrafici& window);

// The way's colour on its filter window.
void ImpostaColoreVia(FilterWindowsView& filters, int16_t way, std::int32_t colour);
