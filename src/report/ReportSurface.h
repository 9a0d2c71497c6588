#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QImage;
class ReportGraph;
struct BodePrintRequest;

// What the pages of the report are drawn on: the system printer (PrinterSurface), or a recording
// in tests. Places and sizes are millimetres from the top-left corner of the printable area.
class ReportSurface
{
public:
    virtual ~ReportSurface() = default;

    // Starts the document, queued under the given name; false when no document could be started.
    virtual bool BeginDocument(const QString& name) = 0;
    // False when the printer refused the page or the document.
    virtual bool NewPage() = 0;
    virtual bool EndDocument() = 0;

    virtual double PageWidthMm() const = 0;
    virtual double PageHeightMm() const = 0;

    // The font of the text drawn and measured from now on.
    virtual void SetFont(const QFont& font) = 0;
    virtual double TextWidthMm(const QString& text) const = 0;
    virtual double LineHeightMm() const = 0;
    virtual double AverageCharWidthMm() const = 0;

    virtual void DrawText(const QPointF& topLeft, const QString& text, const QColor& colour) = 0;
    // widthPixels: the pen's width in pixels of the printer.
    virtual void DrawLine(const QPointF& from, const QPointF& to, const QColor& colour, int widthPixels) = 0;
    virtual void DrawPicture(const QImage& picture, const QRectF& place) = 0;
    // The graph prints itself, the print position at y; gives the y where it left the position.
    virtual double PrintGraph(ReportGraph& graph, const BodePrintRequest& request, double y) = 0;
};
