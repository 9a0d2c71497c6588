#pragma once
#include "platform/PrinterPage.h"
#include "report/ReportSurface.h"

#include <QPainter>

class QPrinter;

// The report's pages on a printer (a PDF file in tests), through the printer page the graphs print
// on, so that the graphs and the report share one painter and one print position.
class PrinterSurface : public ReportSurface
{
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    bool BeginDocument(const QString& name) override;
    bool NewPage() override;
    bool EndDocument() override;
    double PageWidthMm() const override;
    double PageHeightMm() const override;
    void SetFont(const QFont& font) override;
    double TextWidthMm(const QString& text) const override;
    double LineHeightMm() const override;
    double AverageCharWidthMm() const override;
    void DrawText(const QPointF& topLeft, const QString& text, const QColor& colour) override;
    void DrawLine(const QPointF& from, const QPointF& to, const QColor& colour, int widthPixels) override;
    void DrawPicture(const QImage& picture, const QRectF& place) override;
    double PrintGraph(ReportGraph& graph, const BodePrintRequest& request, double y) override;

private:
    QPointF ToPixels(const QPointF& mm) const;
    double TwipsPerMm() const;

    QPrinter& m_printer;
    QPainter m_painter;
    PrinterPage m_page{m_painter};
};
