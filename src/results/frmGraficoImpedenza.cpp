#include "results/frmGraficoImpedenza.h"

#include "widgets/KeyboardLanding.h"
#include "widgets/WidgetTwips.h"

void frmGraficoImpedenza::HostGraph(QWidget* graph)
{
    m_graph = graph;
    Host(graph);
    // The keyboard lands on the graph, the window's one control, where it draws its mark.
    SetKeyboardLandings(*this, {graph});
    SeparateGraphWindow::LayOutGraphBox();
}

void frmGraficoImpedenza::LayOutGraphBox(int width, int height)
{
    if (m_graph && m_graph->parentWidget() == picGraph)
        PlaceInTwips(m_graph, 0, 0, width, height);
}
