#pragma once
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmSistema.h"
#include "results/frmGrafici.h"

// The large windows keep their controls to themselves (their <window>Controls base is private);
// tests reach them through this peer, as a person reaches them on the screen.
struct WindowPeer
{
    template <class Controls, class Window>
    static Controls& Of(Window& window)
    {
        return window;
    }
};

// The controls of one of the large windows, const with the window.
// clang-format off
inline frmGraficiControls& ControlsOf(frmGrafici& w) { return WindowPeer::Of<frmGraficiControls>(w); }
inline const frmGraficiControls& ControlsOf(const frmGrafici& w) { return WindowPeer::Of<const frmGraficiControls>(w); }
inline frmFiltroControls& ControlsOf(frmFiltro& w) { return WindowPeer::Of<frmFiltroControls>(w); }
inline const frmFiltroControls& ControlsOf(const frmFiltro& w) { return WindowPeer::Of<const frmFiltroControls>(w); }
inline frmSistemaControls& ControlsOf(frmSistema& w) { return WindowPeer::Of<frmSistemaControls>(w); }
inline const frmSistemaControls& ControlsOf(const frmSistema& w) { return WindowPeer::Of<const frmSistemaControls>(w); }
inline frmLoudspeakerControls& ControlsOf(frmLoudspeaker& w) { return WindowPeer::Of<frmLoudspeakerControls>(w); }
inline const frmLoudspeakerControls& ControlsOf(const frmLoudspeaker& w) { return WindowPeer::Of<const frmLoudspeakerControls>(w); }
inline frmCalcoloCrossover2Controls& ControlsOf(frmCalcoloCrossover2& w) { return WindowPeer::Of<frmCalcoloCrossover2Controls>(w); }
inline const frmCalcoloCrossover2Controls& ControlsOf(const frmCalcoloCrossover2& w) { return WindowPeer::Of<const frmCalcoloCrossover2Controls>(w); }
// clang-format on

// A dialog whose controls are its own public members.
template <class Dialog>
Dialog& ControlsOf(Dialog& dialog)
{
    return dialog;
}
