#pragma once
#include <cstdint>

struct AcousticEngine;
struct ResultGraphs;

// The engine's one entry for bringing the results up to date after a change of the model.

// Recomputes way `way` (0 to 2), or all three with -1: each way's filter and acoustic curves, then
// from all ways the total response, the total impedance, the room field (only while one of its
// curves is shown; otherwise its old curves are kept and offered as enabled) and the vertical
// polar diagram at the reference frequency. Then, unless a global recomputation runs, the result
// graphs are refreshed (their history cleared with clearHistory, kept as fading traces without)
// and the event loop gets one turn. The project is marked modified in every case.
//
// The computation runs to its end without giving the event loop a turn, so nothing can start
// another one halfway; should one be requested from inside it all the same (from an error box's
// own event loop), that request is dropped.
void CalcolaCurve(AcousticEngine& engine, int16_t way, bool clearHistory);

// Makes each filter window show its way again (with the global-recomputation and window-update
// flags set, so their reloads do not refresh the graphs), then recomputes all ways. Does nothing
// while the start-up sequence runs.
void RicalcolaTutto(AcousticEngine& engine, bool clearHistory);

// Clears the history traces of the results window's four graphs: the response, impedance and
// fine-response graphs, then the polar graph.
void AzzeraMemoriaGrafici(const ResultGraphs& graphs);
