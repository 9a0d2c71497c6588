#pragma once
#include "results/SeparateGraphWindow.h"

#include <QPointer>

// The polar graph's own window in the freely placed layout: it hosts the results window's polar
// graph with its reference-level and microphone frames, the graph filling the picture box (never
// below 1000 twips a side) and the frames stacked at its bottom right.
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
    void HostGraph(QWidget* graph, QWidget* fraRiferimento, QWidget* fraMicrofono);

protected:
    void LayOutGraphBox(int width, int height) override;

private:
    QPointer<QWidget> m_graph;
    QPointer<QWidget> m_reference;
    QPointer<QWidget> m_microphone;
};
