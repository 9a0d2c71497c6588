#include "results/frmGraficoPolare.h"

#include "graphs/common/TwipsScale.h"
#include "results/SeparateWindowGeometry.h"
#include "results/TwipsRectPlacement.h"
#include "widgets/WidgetTwips.h"

namespace {
TwipsSize SizeInTwips(const QWidget* widget)
{
    return {kTwips.RoundToTwipsX(widget->width()), kTwips.RoundToTwipsY(widget->height())};
}
} // namespace

void frmGraficoPolare::HostGraph(QWidget* graph, QWidget* fraRiferimento, QWidget* fraMicrofono)
{
    m_graph = graph;
    m_reference = fraRiferimento;
    m_microphone = fraMicrofono;
    for (QWidget* control : {graph, fraRiferimento, fraMicrofono})
        Host(control);
    SeparateGraphWindow::LayOutGraphBox();
}

void frmGraficoPolare::LayOutGraphBox(int width, int height)
{
    if (!m_graph || !m_reference || !m_microphone || m_graph->parentWidget() != picGraph)
        return;
    const PolarBoxPlaces places = SeparatePolarBoxPlace(width, height, SizeInTwips(m_microphone),
                                                        SizeInTwips(m_reference));
    Place(m_graph, places.graph);
    Place(m_reference, places.reference);
    m_reference->raise();
    Place(m_microphone, places.microphone);
    m_microphone->raise();
}
