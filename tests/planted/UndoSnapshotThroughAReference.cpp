#include "engine/AppState.h"

// Planted: an open takes the undo snapshot itself, through a reference to it, and leaves the Undo
// image as it was. The compiler refuses it: only TakeUndoSnapshot takes the snapshot.
void Open(AppState& state)
{
    auto& snapshot = state.CopiaProgetto;
    snapshot = state.ProgettoCorrente;
}
