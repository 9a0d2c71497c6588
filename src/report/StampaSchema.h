#pragma once

class QImage;
class QWidget;
class frmFiltro;
struct ReportContext;

// Which controls of a schematic box a snapshot takes (by their "Tag" property).
enum class SnapshotMarks {
    // Images, lines and labels tagged exactly "p".
    Schema,
    // A filter window's: text boxes and images with any tag, lines tagged "p" or "P", labels tagged
    // "p", "P", "+" or "-".
    FilterWindow,
};

// Redraws the box's marked, visible child controls in child order on the canvas, sized to the box
// at 15 twips a pixel on a white ground: first the images (each ANDed onto what lies below, so that
// their white leaves it alone) and, in a filter window, the text boxes' texts from their left edge;
// then the lines; then the labels, an opaque one on a white box of its own.
void DrawSnapshot(QImage& canvas, const QWidget& box, SnapshotMarks marks);

// Prints the box's snapshot at the box's size, centred on the page width, at the print position,
// which then moves below it.
void StampaSchema(ReportContext& report, const QWidget& box);
// The same for a filter window's schematic box.
void StampaSchemaFiltro(ReportContext& report, frmFiltro& window);
