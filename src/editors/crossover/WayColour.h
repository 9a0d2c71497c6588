#pragma once
#include <QColor>

class FilterWindowSet;
class frmFiltro;
struct AcousticEngine;
struct AppState;

// The colour of a way, as the dialogs that show the ways side by side read it: from the colour
// bar of the way's filter window, or, while the way has no window (no project open yet), from the
// way's level curve on the response graph, which the window would have been given.
QColor WayColour(const FilterWindowSet& windows, const AcousticEngine& engine, int way);

// Sets a filter window's way switch (and its menu command) from a dialog: enabled or not, and
// ticked or not, with the window-update flag held so that the switch makes no commit.
void SetWaySwitch(frmFiltro& window, AppState& state, bool enabled, bool ticked);
