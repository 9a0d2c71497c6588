#pragma once

class FilterWindowsView;
struct AcousticEngine;

// Reloads the filter windows from the model, way 2 first, and recomputes each way's filter
// transfer and input impedance after its window; the event loop gets a turn after each way. The
// caller holds the window-update flag, so the reloads commit nothing.
void ReloadFilterWindows(AcousticEngine& engine, FilterWindowsView& windows);
