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

// Gives a control back to a picture box of the results window and lets the window's own resize
// handling of that box place it again.
void GiveBack(QWidget* control, QWidget* box)
{
    control->setParent(box);
    control->show();
}

void LayOutAgain(QWidget* box)
{
    QResizeEvent resize(box->size(), box->size());
    QCoreApplication::sendEvent(box, &resize);
}
} // namespace

SeparateGraphWindows::~SeparateGraphWindows() { Unload(); }

void SeparateGraphWindows::Load(frmGrafici& results, QMdiArea* area)
{
    if (Loaded())
        return;
    m_results = &results;
    m_impedance = new frmGraficoImpedenza(results.Services());
    m_polar = new frmGraficoPolare(results.Services());
    PutInArea(m_impedance, area);
    PutInArea(m_polar, area);
    m_impedance->HostGraph(&results.BodeGraph1(1));
    m_polar->HostGraph(&results.pgrpVerticale(), results.fraRiferimento, results.fraMicrofono);
}

void SeparateGraphWindows::Unload()
{
    if (!Loaded())
        return;
    for (SeparateGraphWindow* window :
         {static_cast<SeparateGraphWindow*>(m_impedance), static_cast<SeparateGraphWindow*>(m_polar)})
        window->Holder()->hide();
    if (frmGrafici* results = m_results) {
        GiveBack(&results->BodeGraph1(1), results->picGraph2);
        for (QWidget* control :
             {static_cast<QWidget*>(&results->pgrpVerticale()), static_cast<QWidget*>(results->fraRiferimento),
              static_cast<QWidget*>(results->fraMicrofono)})
            GiveBack(control, results->picGraph3);
        LayOutAgain(results->picGraph2);
        LayOutAgain(results->picGraph3);
    }
    delete m_impedance->Holder();
    delete m_polar->Holder();
}

void SeparateGraphWindows::InizializzaCaptions()
{
    if (!Loaded())
        return;
    m_impedance->InizializzaCaptions();
    m_polar->InizializzaCaptions();
}
