#pragma once
#include "report/ReportGraph.h"

class BodeGraph;
class PolarGraph;

// The results window's Bode graphs as the report prints them.
class BodeReportGraph : public ReportGraph
{
public:
    explicit BodeReportGraph(BodeGraph& graph) : m_graph(graph) {}
    void GraphPrint(PrinterPage& page, const BodePrintRequest& request) override;
    const QWidget& Control() const override;

private:
    BodeGraph& m_graph;
};

// The vertical polar diagram as the report prints it.
class PolarReportGraph : public ReportGraph
{
public:
    explicit PolarReportGraph(PolarGraph& graph) : m_graph(graph) {}
    void GraphPrint(PrinterPage& page, const BodePrintRequest& request) override;
    const QWidget& Control() const override;

private:
    PolarGraph& m_graph;
};
