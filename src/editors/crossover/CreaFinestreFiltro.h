#pragma once
#include <functional>

class FilterWindowSet;
struct AppState;

// Provides a fresh set of the three filter windows, one per way, in place of the previous ones.
// Sets the window-update flag first and leaves it set: the caller loads the new windows and
// clears it. The windows are created hidden and loaded by their first way index. The event loop
// gets a turn after each window.
void CreaFinestreFiltro(AppState& state, FilterWindowSet& windows, const std::function<void()>& yield);
