/*
 * Lends the results window's graphs to two windows of their own and takes them back. A set
 * m_impedance means the windows exist, while m_closed marks them as shut down but not yet deleted,
 * so a Load after Close does nothing until Unload has run.
 */
#include "results/SeparateGraphWindows.h"

#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/frmGrafici.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

namespace {
// No title bar and no close box: the window draws its own caption strip and goes with the layout.
void PutInArea(SeparateGraphWindow* window, QMdiArea* area)
{
    if (!area)
        return;
    auto* holder = new QMdiSubWindow(area, Qt::FramelessWindowHint);
    holder->setWidget(window);
    holder->setAttribute(Qt::WA_DeleteOnClose, false);
    area->addSubWindow(holder);
    holder->hide();
}

} // namespace

SeparateGraphWindows::~SeparateGraphWindows() { Unload(); }

void SeparateGraphWindows::Load(frmGrafici& results, QMdiArea* area)
{
    if (m_impedance) // loaded, or closed at shut-down
        return;
    m_results = &results;
    m_impedance = new frmGraficoImpedenza(results.Services());
    m_polar = new frmGraficoPolare(results.Services());
    PutInArea(m_impedance, area);
    PutInArea(m_polar, area);
    m_impedance->HostGraph(&results.BodeGraph1(1));
    const frmGrafici::PolarParts polar = results.LendPolarParts();
    m_polar->HostGraph(polar.graph, polar.reference, polar.microphone);
}

void SeparateGraphWindows::Unload()
{
    // Tests the pointer, not Loaded(), so that windows already closed are deleted too.
    if (!m_impedance)
        return;
    for (SeparateGraphWindow* window :
         {static_cast<SeparateGraphWindow*>(m_impedance), static_cast<SeparateGraphWindow*>(m_polar)})
        window->Holder()->hide();
    // Must come before the deletes: a control still parented to a picture box would be deleted
    // with it.
    if (frmGrafici* results = m_results)
        results->TakeBackLentGraphs();
    // Deleting the holder takes the window inside with it and nulls the QPointer, which lets Load
    // build a new pair.
    delete m_impedance->Holder();
    delete m_polar->Holder();
    m_closed = false;
}

void SeparateGraphWindows::Close()
{
    if (!Loaded())
        return;
    // The controls stay lent here; Unload gives them back.
    m_impedance->Holder()->hide();
    m_polar->Holder()->hide();
    m_closed = true;
}

void SeparateGraphWindows::InizializzaCaptions()
{
    if (!Loaded())
        return;
    m_impedance->InizializzaCaptions();
    m_polar->InizializzaCaptions();
}
