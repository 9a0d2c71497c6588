#pragma once
#include "results/SeparateGraphWindow.h"

#include <QPointer>

// The impedance graph's own window in the freely placed layout: it hosts the results window's
// impedance graph and keeps it filling its picture box.
class frmGraficoImpedenza : public SeparateGraphWindow
{
    Q_OBJECT
public:
    static constexpr int CaptionText = 67;

    explicit frmGraficoImpedenza(const ResultsWindowServices& services, QWidget* parent = nullptr)
        : SeparateGraphWindow(services, CaptionText, parent)
    {
        setObjectName(QStringLiteral("frmGraficoImpedenza"));
    }

    // Makes the picture box the parent of the graph.
    void HostGraph(QWidget* graph);

protected:
    void LayOutGraphBox(int width, int height) override;

private:
    QPointer<QWidget> m_graph;
};
