#pragma once
#include "results/frmGraficoImpedenza.h"
#include "results/frmGraficoPolare.h"

#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class frmGrafici;

// The two separate graph windows of the freely placed layout, as the layout routines bring them
// up and down. Load creates both windows hidden (in frameless sub-windows of the main window's
// area, or standing alone without one) and makes their picture boxes the parents of the results
// window's impedance graph, polar graph and its two frames; the layout then places and shows the
// holders. Unload hides them, gives the controls back to the results window's picture boxes and
// closes the windows.
class SeparateGraphWindows
{
public:
    SeparateGraphWindows() = default;
    ~SeparateGraphWindows();
    SeparateGraphWindows(const SeparateGraphWindows&) = delete;
    SeparateGraphWindows& operator=(const SeparateGraphWindows&) = delete;

    // Loads the windows and hosts the controls; a second call while loaded changes nothing.
    void Load(frmGrafici& results, QMdiArea* area);
    // Gives the controls back and closes the windows; nothing while none are loaded.
    void Unload();
    // At shut-down: hides the windows for good, as they are; they count as unloaded, and Unload or
    // the end of this object deletes them.
    void Close();
    bool Loaded() const { return m_impedance != nullptr && !m_closed; }
    // The windows' captions in the current language (the language switch).
    void InizializzaCaptions();

    frmGraficoImpedenza* Impedance() const { return m_impedance; }
    frmGraficoPolare* Polar() const { return m_polar; }

private:
    QPointer<frmGrafici> m_results;
    QPointer<frmGraficoImpedenza> m_impedance;
    QPointer<frmGraficoPolare> m_polar;
    bool m_closed = false;
};
