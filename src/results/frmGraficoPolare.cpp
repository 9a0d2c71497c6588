#include "results/frmGraficoPolare.h"

#include "graphs/common/TwipsScale.h"
#include "graphs/polar/PolarGraph.h"
#include "results/SeparateWindowGeometry.h"
#include "results/TwipsRectPlacement.h"
#include "widgets/KeyboardLanding.h"
#include "widgets/WidgetTwips.h"

namespace {
TwipsSize SizeInTwips(const QWidget* widget)
{
    return {kTwips.RoundToTwipsX(widget->width()), kTwips.RoundToTwipsY(widget->height())};
}
} // namespace

void frmGraficoPolare::HostGraph(PolarGraph* graph, QWidget* fraRiferimento, QWidget* fraMicrofono)
{
    m_graph = graph;
    m_reference = fraRiferimento;
    m_microphone = fraMicrofono;
    for (QWidget* control : {static_cast<QWidget*>(graph), fraRiferimento, fraMicrofono})
        Host(control);
    // The keyboard lands on the graph, whose keys only move its cursor, not in a box, where a
    // stray digit and Enter would change the listening position or the polar frequency.
    SetKeyboardLandings(*this, {graph});
    SeparateGraphWindow::LayOutGraphBox();
}

void frmGraficoPolare::LayOutGraphBox(int width, int height)
{
    if (!m_graph || !m_reference || !m_microphone || m_graph->parentWidget() != picGraph)
        return;
    const PolarGraph* graph = m_graph;
    const PolarBoxPlaces places = SeparatePolarBoxPlace(
        width, height, SizeInTwips(m_microphone), SizeInTwips(m_reference),
        [graph](int graphWidth, int graphHeight) { return graph->DiagramBoundsFor(graphWidth, graphHeight); },
        [](int graphWidth) { return PolarGraph::ToolboxPlaceFor(graphWidth); });
    Place(m_graph, places.graph);
    Place(m_reference, places.reference);
    m_reference->raise();
    Place(m_microphone, places.microphone);
    m_microphone->raise();
}
