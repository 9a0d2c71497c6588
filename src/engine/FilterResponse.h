#pragma once
#include <cstdint>

class BodeCurveStore;
class ErrorReporter;
struct AppState;

// Sizes the transfer table for ways 0 to 2 and the grid points of the response graph, discarding
// what it held. Called once at start-up, before the first recomputation.
void DimensionaTrasferimento(AppState& state, const BodeCurveStore& response);

// Solves way `way`'s ladder at every grid point of the response graph `response` with its driver as
// the load (the driver's impedance curve, or its Re alone), and writes the transfer into
// TrasferimentoFiltro and the input impedance into the way's curves 4w + 2 (modulus, enabled) and
// 4w + 3 (phase, left disabled) of the impedance graph `impedance`. Without a filter (filters off,
// the way's filter unused, Re of 0 or less) the transfer is 0 dB and 0 degrees and the impedance the
// load's own. An inactive way, an undefined driver or one without curves changes nothing.
// A failing step is reported once per call and the sweep goes on; a point whose solution fails keeps
// the previous point's results.
void CalcolaRispostaEImpedenzaFiltro(AppState& state, const BodeCurveStore& response, BodeCurveStore& impedance,
                                     ErrorReporter& reporter, int16_t way);
