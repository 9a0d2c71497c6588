#pragma once

class PrinterPage;
class QWidget;
struct BodePrintRequest;

// A graph of the results window as the report prints it: the graph draws itself on the printer
// page in a rectangle of millimetres with the report's options (both graph kinds take the same
// request; see BodePrintRequest).
class ReportGraph
{
public:
    virtual ~ReportGraph() = default;
    virtual void GraphPrint(PrinterPage& page, const BodePrintRequest& request) = 0;
    // The graph control that prints.
    virtual const QWidget& Control() const = 0;
};
