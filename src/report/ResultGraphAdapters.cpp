/*
 * Lets the report print Bode and polar graphs through the one ReportGraph interface, by unpacking
 * the shared request into each graph's own GraphPrint arguments.
 */
#include "report/ResultGraphAdapters.h"

#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/GraphPrint.h"
#include "graphs/polar/PolarGraph.h"

void BodeReportGraph::GraphPrint(PrinterPage& page, const BodePrintRequest& r)
{
    m_graph.GraphPrint(page, r.lLeft, r.lTop, r.lWidth, r.lHeight, r.BorderMode, r.GridMode, r.TitleMode, r.ScaleMode);
}

const QWidget& BodeReportGraph::Control() const { return m_graph; }

void PolarReportGraph::GraphPrint(PrinterPage& page, const BodePrintRequest& request)
{
    // Passed by position, with grid before title and title before scale, as in the Bode adapter.
    m_graph.GraphPrint(page, request.lLeft, request.lTop, request.lWidth, request.lHeight, request.BorderMode,
                       request.GridMode, request.TitleMode, request.ScaleMode);
}

const QWidget& PolarReportGraph::Control() const { return m_graph; }
