#pragma once
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmSistema.h"
#include "results/frmGrafici.h"

// The large windows keep their controls to themselves; tests reach them through this peer, as a
// person reaches them on the screen.
struct WindowPeer
{
    template <class Window, class Controls>
    static Controls& Of(Window& window)
    {
        return window;
    }
};

inline frmGraficiControls& ControlsOf(frmGrafici& window)
{
    return WindowPeer::Of<frmGrafici, frmGraficiControls>(window);
}
inline const frmGraficiControls& ControlsOf(const frmGrafici& window)
{
    return WindowPeer::Of<const frmGrafici, const frmGraficiControls>(window);
}
inline frmSistemaControls& ControlsOf(frmSistema& window)
{
    return WindowPeer::Of<frmSistema, frmSistemaControls>(window);
}
inline frmLoudspeakerControls& ControlsOf(frmLoudspeaker& window)
{
    return WindowPeer::Of<frmLoudspeaker, frmLoudspeakerControls>(window);
}
inline frmCalcoloCrossover2Controls& ControlsOf(frmCalcoloCrossover2& window)
{
    return WindowPeer::Of<frmCalcoloCrossover2, frmCalcoloCrossover2Controls>(window);
}

// A dialog whose controls are its own public members.
template <class Dialog>
Dialog& ControlsOf(Dialog& dialog)
{
    return dialog;
}
