#pragma once
#include <cstdint>

class FilterWindowsView;
struct ResultGraphs;

// The colours of the results window's curves and of the filter windows kept in step: after the
// user changed a graph's colours, after a new project or an open. They need the graphs' stores
// and the filter windows, not the results window itself.

// After the user changed the colours of Bode graph `graph` (0 response, 1 impedance, 2 fine):
// the response and fine graphs share every colour, each way's impedance and the total impedance
// take the colour of the matching level, and the filter windows take their ways' colours.
void SincronizzaColoriCurve(const ResultGraphs& graphs, FilterWindowsView& filters, int16_t graph);

// The way's colour on its filter window.
void ImpostaColoreVia(FilterWindowsView& filters, int16_t way, std::int32_t colour);
