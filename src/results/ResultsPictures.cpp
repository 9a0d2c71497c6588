#include "results/ResultsPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTransform>

namespace {

constexpr int kImageSize = 20; // pixels: 300 twips
constexpr QSize kTabSize{127, 25};

QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    return picture;
}

// A circular arrow turning against the clock, as on an undo button.
QPixmap UndoPicture(const QColor& colour)
{
    QPixmap picture = Blank({kImageSize, kImageSize});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, -270 * 16);
    QPainterPath head;
    head.moveTo(10, 0.5);
    head.lineTo(10, 7.5);
    head.lineTo(5.5, 4);
    head.closeSubpath();
    p.fillPath(head, colour);
    return picture;
}

// Two arrows chasing each other round a circle: refresh.
QPixmap RefreshPicture()
{
    QPixmap picture = Blank({kImageSize, kImageSize});
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor white(255, 255, 255);
    p.setPen(QPen(white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 130 * 16);
    p.drawArc(QRectF(3, 3, 14, 14), 210 * 16, 130 * 16);
    QPainterPath heads;
    heads.moveTo(16.5, 3);
    heads.lineTo(17.5, 9);
    heads.lineTo(12, 7);
    heads.closeSubpath();
    heads.moveTo(3.5, 17);
    heads.lineTo(2.5, 11);
    heads.lineTo(8, 13);
    heads.closeSubpath();
    p.fillPath(heads, white);
    return picture;
}

// The outline of a tab: its slanted sides and its top, open at the bottom.
QPainterPath TabOutlinePath()
{
    const qreal w = kTabSize.width();
    const qreal h = kTabSize.height();
    QPainterPath outline;
    outline.moveTo(0.5, h);
    outline.lineTo(10.5, 0.5);
    outline.lineTo(w - 10.5, 0.5);
    outline.lineTo(w - 0.5, h);
    return outline;
}

// A trapezoid with slanted sides and a dark grey outline along its top and sides, open at the
// bottom.
QPixmap TabPicture(const QColor& inside)
{
    QPixmap picture = Blank(kTabSize);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = TabOutlinePath();
    QPainterPath body = outline;
    body.closeSubpath();
    p.fillPath(body, inside);
    p.setPen(QPen(QColor(0x4C, 0x59, 0x5D), 1));
    p.drawPath(outline);
    return picture;
}

} // namespace

namespace {
QTransform StretchedTo(QSize size)
{
    return QTransform::fromScale(size.width() / qreal(kTabSize.width()), size.height() / qreal(kTabSize.height()));
}
} // namespace

QRegion TabOutline(QSize size)
{
    QPainterPathStroker pen;
    pen.setWidth(1);
    return QRegion(StretchedTo(size).map(pen.createStroke(TabOutlinePath())).toFillPolygon().toPolygon());
}

QRegion TabBody(QSize size)
{
    QPainterPath body = TabOutlinePath();
    body.closeSubpath();
    return QRegion(StretchedTo(size).map(body).toFillPolygon().toPolygon()) | TabOutline(size);
}

ResultsPictures::ResultsPictures()
    : m_undoEnabled(UndoPicture(QColor(255, 255, 255))),
      m_undoDisabled(UndoPicture(QColor(120, 120, 120))),
      m_refresh(RefreshPicture()),
      m_tabUp(TabPicture(QColor(255, 255, 255))),
      m_tabDown(TabPicture(QColor(0xD8, 0xD8, 0xD8)))
{}
