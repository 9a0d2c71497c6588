/*
 * Turns a schematic box of live widgets into a picture and prints it. DrawSnapshot walks the box's
 * direct children three times, once per pass, and Takes decides by class and tag whether a control
 * belongs to the pass. The draw functions work in the box's own pixels, since the painter carries
 * the scale. The finished picture stays in the report's picAnteprima, which the next snapshot
 * replaces.
 */
#include "report/StampaSchema.h"

#include "editors/crossover/frmFiltro.h"
#include "graphs/common/TwipsScale.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"
#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr double CanvasTwipsPerPixel = 15.0;

// The order of painting as well: lines lie over the images and labels over both.
enum class Pass { Images, Lines, Labels };

QString TagOf(const QWidget& control) { return control.property("Tag").toString(); }

bool IsLine(const QWidget& control) { return dynamic_cast<const LineControl*>(&control) != nullptr; }

// Whether the control takes part in the pass.
bool Takes(const QWidget& control, Pass pass, SnapshotMarks marks)
{
    // Tags are compared with their case, so "p" and "P" are different marks.
    const QString tag = TagOf(control);
    const bool schema = marks == SnapshotMarks::Schema;
    const bool textBox = qobject_cast<const QLineEdit*>(&control) != nullptr;
    const bool label = qobject_cast<const QLabel*>(&control) != nullptr;
    const bool line = IsLine(control);
    switch (pass) {
    // This pass gets whatever is neither a line nor a label. In a filter window a control of
    // another class therefore needs just some tag to be drawn, while an untagged one is left out.
    case Pass::Images:
        if (line || label)
            return false;
        if (schema)
            return !textBox && tag == QLatin1String("p");
        return !tag.isEmpty();
    case Pass::Lines:
        return line && (tag == QLatin1String("p") || (!schema && tag == QLatin1String("P")));
    case Pass::Labels:
        if (!label)
            return false;
        if (tag == QLatin1String("p"))
            return true;
        return !schema && (tag == QLatin1String("P") || tag == QLatin1String("+") || tag == QLatin1String("-"));
    }
    return false;
}

// A text with its top-left corner at the point, in the control's font and colour.
void DrawControlText(QPainter& painter, const QWidget& control, const QString& text, const QColor& colour)
{
    painter.setFont(control.font());
    painter.setPen(colour);
    // Measured for the canvas and not for the screen, whose resolution may differ. drawText wants
    // the baseline, so the ascent is added to the top: a control at y 20 with an ascent of 11 is
    // written at 31.
    const QFontMetricsF metrics(control.font(), painter.device());
    painter.drawText(QPointF(control.x(), control.y() + metrics.ascent()), text);
}

void DrawImage(QPainter& painter, const QWidget& control)
{
    if (const auto* text = qobject_cast<const QLineEdit*>(&control)) {
        DrawControlText(painter, control, text->text(), text->palette().color(QPalette::Text));
        return;
    }
    const auto* image = qobject_cast<const ImageControl*>(&control);
    // A control that is not an ImageControl is rendered by the widget itself; grab is not const,
    // hence the cast.
    const QPixmap picture = image ? image->picture() : const_cast<QWidget&>(control).grab();
    // What the picture leaves transparent counts as white, so that it leaves the canvas alone.
    QImage opaque(control.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The unnamed painter ends with this statement, so the image is no longer being painted on
    // when it is drawn below.
    QPainter(&opaque).drawPixmap(opaque.rect(), picture);
    // A bitwise AND: white (all bits set) keeps the pixel below, black makes it black. Overlapping
    // pictures thus both keep their dark strokes.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(control.geometry(), opaque);
    // Put back at once, or the texts, lines and labels drawn later would be combined with the
    // ground as well.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DrawLine(QPainter& painter, const QWidget& control)
{
    // The cast is unchecked and relies on Takes, which lets just LineControls into this pass; the
    // label cast below relies on it in the same way.
    const auto& line = static_cast<const LineControl&>(control);
    painter.setPen(QPen(line.palette().color(QPalette::Window), 2));
    // The control's line is used as it stands, in the box's coordinates, with no offset added for
    // the control's position.
    painter.drawLine(line.line());
}

void DrawLabel(QPainter& painter, const QWidget& control)
{
    const auto& label = static_cast<const QLabel&>(control);
    if (label.autoFillBackground())
        painter.fillRect(label.geometry(), Qt::white);
    // A label is as wide as its place on screen, wider than its caption: the caption keeps its
    // alignment in it, so that a right-aligned caption ends where it ends on screen.
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(label.geometry(), static_cast<int>(label.alignment()), label.text());
}
} // namespace

void DrawSnapshot(QImage& canvas, const QWidget& box, SnapshotMarks marks)
{
    // The box's pixels are the screen's; the canvas has 15 twips to the pixel.
    const double scale = kTwipsPerInch / box.logicalDpiX() / CanvasTwipsPerPixel;
    // With 1440 twips to the inch, a screen of 96 dpi gives a scale of 1440 / 96 / 15 = 1. At 192
    // dpi it is 0.5, and a box 600 pixels wide becomes a canvas of 300.
    const QSize size(qRound(box.width() * scale), qRound(box.height() * scale));
    // At least one pixel each way, because a painter cannot open on an empty image: a box of 0 by
    // 40 gives 1 by 40.
    canvas = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.scale(scale, scale);
    // Direct children, as their geometry is relative to the box; that of deeper ones is relative
    // to their own parent.
    const QList<QWidget*> controls = box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const Pass pass : {Pass::Images, Pass::Lines, Pass::Labels}) {
        for (const QWidget* control : controls) {
            // isHidden asks about the control itself. isVisible would be false for the children of
            // a box that is not on screen, and such a box would come out blank.
            if (control->isHidden() || !Takes(*control, pass, marks))
                continue;
            switch (pass) {
            case Pass::Images:
                DrawImage(painter, *control);
                break;
            case Pass::Lines:
                DrawLine(painter, *control);
                break;
            case Pass::Labels:
                DrawLabel(painter, *control);
                break;
            }
        }
    }
}

namespace {
void PrintSnapshot(ReportContext& report, const QWidget& box, SnapshotMarks marks)
{
    DrawSnapshot(report.picAnteprima, box, marks);
    report.page.PrintCentredPicture(report.picAnteprima, ScreenPictureSizeMm(report.picAnteprima.size()));
}
} // namespace

void StampaSchema(ReportContext& report, const QWidget& box) { PrintSnapshot(report, box, SnapshotMarks::Schema); }

void StampaSchemaFiltro(ReportContext& report, frmFiltro& window)
{
    PrintSnapshot(report, window.SchematicBox(), SnapshotMarks::FilterWindow);
}
