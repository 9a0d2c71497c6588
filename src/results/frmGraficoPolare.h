#pragma once
#include "results/SeparateGraphWindow.h"

#include <QPointer>

class PolarGraph;

// The polar graph's own window in the freely placed layout: it hosts the results window's polar
// graph with its reference-level and microphone frames, the frames stacked at the picture box's
// bottom right and the graph over the box, lowered where that keeps its diagram clear of them
// (never below 1000 twips a side).
class frmGraficoPolare : public SeparateGraphWindow
{
    Q_OBJECT
public:
    static constexpr int CaptionText = 108;

    explicit frmGraficoPolare(const ResultsWindowServices& services, QWidget* parent = nullptr)
        : SeparateGraphWindow(services, CaptionText, parent)
    {
        setObjectName(QStringLiteral("frmGraficoPolare"));
    }

    // Makes the picture box the parent of the graph and the two frames.
    void HostGraph(PolarGraph* graph, QWidget* fraRiferimento, QWidget* fraMicrofono);

protected:
    void LayOutGraphBox(int width, int height) override;

private:
    QPointer<PolarGraph> m_graph;
    QPointer<QWidget> m_reference;
    QPointer<QWidget> m_microphone;
};
