/*
 * Draws the report on a QPrinter, taking places in millimetres. Text and graphs go through m_page
 * and its print position in twips, while lines and pictures go straight to m_painter in pixels.
 * Both use the same painter, so their output lands on the same sheet. BeginDocument has to succeed
 * first: it makes the painter active, and NewPage and EndDocument return false without that.
 */
#include "report/PrinterSurface.h"

#include "graphs/common/TwipsScale.h"
#include "report/ReportGraph.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace {
constexpr double MmPerInch = 25.4;
} // namespace

PrinterSurface::PrinterSurface(QPrinter& printer) : m_printer(printer) {}

PrinterSurface::~PrinterSurface()
{
    // A document left open is ended here, so the printer must outlive this object.
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterSurface::BeginDocument(const QString& name)
{
    m_printer.setDocName(name);
    return m_painter.begin(&m_printer);
}

bool PrinterSurface::NewPage() { return m_painter.isActive() && m_printer.newPage(); }

bool PrinterSurface::EndDocument() { return m_painter.isActive() && m_painter.end(); }

// With 1440 twips to the inch this is about 56.69, so 10 mm are about 567 twips.
double PrinterSurface::TwipsPerMm() const { return kTwipsPerInch / MmPerInch; }

QPointF PrinterSurface::ToPixels(const QPointF& mm) const
{
    const TwipsScale twips = m_page.Twips();
    return {twips.ToPixelsX(mm.x() * TwipsPerMm()), twips.ToPixelsY(mm.y() * TwipsPerMm())};
}

double PrinterSurface::PageWidthMm() const { return m_page.WidthMm(); }

double PrinterSurface::PageHeightMm() const { return m_page.HeightMm(); }

void PrinterSurface::SetFont(const QFont& font) { m_page.SetFont(font); }

double PrinterSurface::TextWidthMm(const QString& text) const
{
    return m_page.Measure().TextWidth(text) / TwipsPerMm();
}

double PrinterSurface::LineHeightMm() const { return m_page.Measure().TextHeight(QString()) / TwipsPerMm(); }

double PrinterSurface::AverageCharWidthMm() const
{
    // ReportPage::Print checks for the zone width of 0 that follows from this.
    if (!m_page.Active())
        return 0.0;
    // Measured for the printer, as the screen's resolution would give other widths.
    const double pixels = QFontMetricsF(m_page.Font(), &m_printer).averageCharWidth();
    return m_page.Twips().ToTwipsX(pixels) / TwipsPerMm();
}

void PrinterSurface::DrawText(const QPointF& topLeft, const QString& text, const QColor& colour)
{
    m_painter.setPen(colour);
    m_page.SetCurrentPosition(topLeft.x() * TwipsPerMm(), topLeft.y() * TwipsPerMm());
    m_page.PrintText(text);
}

void PrinterSurface::DrawLine(const QPointF& from, const QPointF& to, const QColor& colour, int widthPixels)
{
    m_painter.setPen(QPen(colour, widthPixels));
    m_painter.drawLine(ToPixels(from), ToPixels(to));
}

void PrinterSurface::DrawPicture(const QImage& picture, const QRectF& place)
{
    // QRectF's bottomRight is the true corner, so no pixel correction is needed.
    m_painter.drawImage(QRectF(ToPixels(place.topLeft()), ToPixels(place.bottomRight())), picture);
}

double PrinterSurface::PrintGraph(ReportGraph& graph, const BodePrintRequest& request, double y)
{
    m_page.SetCurrentPosition(0, y * TwipsPerMm());
    graph.GraphPrint(m_page, request);
    return m_page.CurrentY() / TwipsPerMm();
}
