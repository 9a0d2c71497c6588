#include "widgets/ProgramIcon.h"

#include "widgets/SharedPictures.h"

#include <QPainter>
#include <QPixmap>

namespace {

// One driver seen from the front: the accent-coloured cone, a white surround line and a dark dust
// cap; `centre` and `radius` in units of the tile's side.
void PaintDriver(QPainter& painter, double side, QPointF centre, double radius)
{
    const QPointF at = centre * side;
    const double r = radius * side;
    painter.setPen(QPen(Qt::white, std::max(1.0, r * 0.12)));
    painter.setBrush(SharedPictures::AccentColour());
    painter.drawEllipse(at, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2A, 0x2A, 0x2A));
    painter.drawEllipse(at, r * 0.36, r * 0.36);
}

} // namespace

QImage ProgramIconImage(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = pixels;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C, 0x3C, 0x3C));
    painter.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    PaintDriver(painter, side, {0.5, 0.62}, 0.30);
    PaintDriver(painter, side, {0.5, 0.2}, 0.12);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(pixels)));
    return icon;
}
