#pragma once
#include "results/frmGrafici.h"

// The results window keeps its controls to itself; tests reach them through this peer.
struct ResultsWindowPeer
{
    static frmGraficiControls& Controls(frmGrafici& window) { return window; }
    static const frmGraficiControls& Controls(const frmGrafici& window) { return window; }
};

inline frmGraficiControls& ControlsOf(frmGrafici& window) { return ResultsWindowPeer::Controls(window); }
inline const frmGraficiControls& ControlsOf(const frmGrafici& window) { return ResultsWindowPeer::Controls(window); }
