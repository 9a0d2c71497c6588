/*
 * Lays out a filter window in twips by chaining places from the driver line, and paints the
 * window's picture in pixels, with a key colour where the outline is to be cut away. The order of
 * the assignments matters, since later places read earlier ones.
 */
#include "editors/crossover/FilterWindowFrame.h"

#include <QPainter>
#include <QPolygon>

FilterWindowFrame ComputeFilterWindowFrame()
{
    using namespace FilterDesign;
    FilterWindowFrame f;
    f.DriverLineX = R5RightEnd;
    f.GroundRight = f.DriverLineX;
    f.SpeakerButtonLeft = f.DriverLineX - 135;
    f.PolarityLeft = f.SpeakerButtonLeft + SpeakerButtonWidth - PolaritySize;
    f.PhaseCaptionRight = f.PolarityLeft - 60;
    f.TypeLabelRight = f.DriverLineX - 195;
    // 4395 + 905 = 5300, the right edge of the button face; the window then comes to 5300 + 240 +
    // 120 = 5660 wide.
    f.CellWidth = f.SpeakerButtonLeft + SpeakerButtonWidth;

    // The window has no border of its own, so its inner width is its width.
    f.Width = f.CellWidth + LeftBarWidth + 120;
    f.Height = CellHeight + CaptionHeight;
    f.CaptionWidth = f.Width - CaptionLeft;
    f.OkLeft = f.Width - OkWidth - 120;
    f.RefreshLeft = f.OkLeft - RefreshWidth - 60;
    f.TitleLeft = CheckLeft + CheckSize + 60;
    f.TitleWidth = f.RefreshLeft - f.TitleLeft - 120;
    return f;
}

QImage FilterWindowPicture(QSize size, const QColor& back, const QColor& line)
{
    const QColor cutAway(0xFF, 0x00, 0xFF);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(cutAway);
    // Antialiasing stays off: a blended edge pixel would match neither the back nor the cut-away
    // colour.
    QPainter painter(&picture);
    painter.fillRect(OutlineLineX, 0, size.width() - OutlineLineX, size.height(), back);
    painter.setPen(Qt::NoPen);
    painter.setBrush(back);
    painter.drawPolygon(QPolygon({{0, 11}, {15, 0}, {OutlineLineX, 0}, {OutlineLineX, 161}, {15, 161}, {0, 151}}));
    painter.setPen(line);
    painter.drawLine(OutlineLineX, 0, OutlineLineX, size.height() - 1);
    return picture;
}
