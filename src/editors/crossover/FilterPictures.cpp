/*
 * Paints the filter editor's pictures in code, once, in the constructor, and keeps them as
 * members. Each upright element is a turned copy of the lying one, so a change to a shape in
 * DrawElement reaches both directions and both inks. Element then only chooses among the stored
 * pictures and paints nothing. Pixmaps need a running GUI application, so the object cannot be
 * constructed before it.
 */
#include "editors/crossover/FilterPictures.h"

#include "engine/Progetto.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr int kLength = 46;
constexpr int kThickness = 18;
constexpr int kOpenThickness = 30;
constexpr int kSign = 15;
constexpr int kUpdateWidth = 20;
constexpr int kUpdateHeight = 17;

// Shares a switch with the cell kinds, so its value must differ from theirs.
constexpr int kAnyReactive = -1; // drawn as the general impedance

const QColor kInk(0, 0, 0);
const QColor kGreyInk(0xB4, 0xB4, 0xB4);

// A new pixmap holds undefined pixels until it is filled, so each picture starts here.
QPixmap Transparent(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

// One element lying along the middle of a horizontal picture, with its leads to both edges.
QPixmap DrawElement(int kind, QColor ink)
{
    QPixmap picture = Transparent(kLength, kThickness);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Flat caps end the leads exactly where their coordinates say, without running past the
    // joints.
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const double y = kThickness / 2.0;
    switch (kind) {
    case CellResistor: {
        QPainterPath zigzag(QPointF(0, y));
        zigzag.lineTo(11, y);
        // Six peaks at x = 13, 17, 21, 25, 29 and 33, alternately 5 above and 5 below the middle
        // line, starting above.
        for (int i = 0; i < 6; ++i)
            zigzag.lineTo(13 + 4 * i, i % 2 == 0 ? y - 5 : y + 5);
        zigzag.lineTo(35, y);
        zigzag.lineTo(kLength, y);
        painter.drawPath(zigzag);
        break;
    }
    case CellInductor: {
        QPainterPath coil(QPointF(0, y));
        coil.lineTo(9, y);
        // Four half turns, each 7 wide, from x = 9 to 37. Each starts at its left end (180
        // degrees) and sweeps clockwise over the top, so it begins where the previous one ended
        // and the path stays unbroken.
        for (int i = 0; i < 4; ++i)
            coil.arcTo(QRectF(9 + 7 * i, y - 4.5, 7, 9), 180, -180);
        coil.lineTo(kLength, y);
        painter.drawPath(coil);
        break;
    }
    case CellCapacitor:
        painter.drawLine(QPointF(0, y), QPointF(20.5, y));
        painter.drawLine(QPointF(25.5, y), QPointF(kLength, y));
        // The plates are thicker than the leads, so the pen changes only after both leads are
        // drawn. The plates stand 2.5 either side of x = 23, the middle of the picture.
        painter.setPen(QPen(ink, 2.2));
        painter.drawLine(QPointF(20.5, y - 6.5), QPointF(20.5, y + 6.5));
        painter.drawLine(QPointF(25.5, y - 6.5), QPointF(25.5, y + 6.5));
        break;
    case CellShort:
        painter.drawLine(QPointF(0, y), QPointF(kLength, y));
        break;
    case kAnyReactive:
        // The general impedance: a box on the line.
        painter.drawLine(QPointF(0, y), QPointF(12, y));
        painter.drawLine(QPointF(34, y), QPointF(kLength, y));
        painter.drawRect(QRectF(12, y - 4.5, 22, 9));
        break;
    default:
        break;
    }
    return picture;
}

// A quarter turn clockwise: 46 by 18 becomes 18 by 46, the left end goes to the top and the coil's
// humps point right.
QPixmap Turned(const QPixmap& picture) { return picture.transformed(QTransform().rotate(90)); }

QPixmap Sign(bool plus, QColor ink)
{
    QPixmap picture = Transparent(kSign, kSign);
    QPainter painter(&picture);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // An outline one pixel wide covers one pixel more than the given size, so 14 fills all 15. The
    // bars below are 9 by 3 and centred on pixel 7.
    painter.drawRect(0, 0, kSign - 1, kSign - 1);
    painter.fillRect(3, 6, 9, 3, ink);
    if (plus)
        painter.fillRect(6, 3, 3, 9, ink);
    return picture;
}

QPixmap UpdateFace(QColor face)
{
    QPixmap picture = Transparent(kUpdateWidth, kUpdateHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, kUpdateHeight);
    shade.setColorAt(0, face.lighter(150));
    shade.setColorAt(1, face);
    painter.setBrush(shade);
    painter.setPen(QPen(face.darker(160), 1));
    // The half-pixel inset puts the outline on pixel centres, which keeps its straight sides sharp
    // under antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kUpdateWidth - 1, kUpdateHeight - 1), 4, 4);
    QFont font = painter.font();
    // Set in pixels, so the text keeps fitting the fixed 20 by 17 face whatever the screen's
    // resolution.
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, kUpdateWidth, kUpdateHeight), Qt::AlignCenter, QStringLiteral("OK"));
    return picture;
}

// A terminal: a small ring at the left with its lead to the right edge.
QPixmap Pin()
{
    QPixmap picture = Transparent(16, 8);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1.5));
    painter.drawEllipse(QPointF(4, 4), 3, 3);
    // Starts at x = 7, the ring's centre at 4 plus its radius of 3.
    painter.drawLine(QPointF(7, 4), QPointF(16, 4));
    return picture;
}

// A white pointing hand with a black outline, the index finger up; the fingertip is the hot spot.
QCursor Hand()
{
    QPixmap picture = Transparent(32, 32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(9, 2.5);
    hand.cubicTo(9, 0.5, 12, 0.5, 12, 2.5); // the fingertip
    hand.lineTo(12, 10);
    hand.cubicTo(12, 8, 15, 8, 15, 10.5);   // middle finger
    hand.cubicTo(15, 8.5, 18, 8.5, 18, 11); // ring finger
    hand.cubicTo(18, 9.5, 21, 9.5, 21, 12); // little finger
    hand.lineTo(21, 18);
    hand.cubicTo(21, 21, 19, 23, 18, 24);
    hand.lineTo(10, 24);
    hand.lineTo(4, 16.5);
    hand.cubicTo(3, 15, 5, 13, 6.5, 14.5); // thumb
    hand.lineTo(9, 17);
    // Closes the outline from (9, 17) up to (9, 2.5), which draws the left side of the index
    // finger.
    hand.closeSubpath();
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(hand);
    // The fingertip curve peaks at about (10.5, 1), so the hot spot must move with it if the
    // outline changes.
    return QCursor(picture, 10, 1);
}

} // namespace

// Members are initialised in the order the class declares them, not in the order listed here, so
// each lying picture must be declared before the upright one turned from it.
FilterPictures::FilterPictures()
    : m_rH(DrawElement(CellResistor, kInk)),
      m_rV(Turned(m_rH)),
      m_lH(DrawElement(CellInductor, kInk)),
      m_lV(Turned(m_lH)),
      m_cH(DrawElement(CellCapacitor, kInk)),
      m_cV(Turned(m_cH)),
      m_ccH(DrawElement(CellShort, kInk)),
      m_ccV(Turned(m_ccH)),
      m_caH(Transparent(kLength, kOpenThickness)),
      m_caV(Transparent(kOpenThickness, kLength)),
      m_rHGrey(DrawElement(CellResistor, kGreyInk)),
      m_rVGrey(Turned(m_rHGrey)),
      m_lHGrey(DrawElement(CellInductor, kGreyInk)),
      m_lVGrey(Turned(m_lHGrey)),
      m_cHGrey(DrawElement(CellCapacitor, kGreyInk)),
      m_cVGrey(Turned(m_cHGrey)),
      m_zHGrey(DrawElement(kAnyReactive, kGreyInk)),
      m_zVGrey(Turned(m_zHGrey)),
      m_plus(Sign(true, kInk)),
      m_minus(Sign(false, kInk)),
      m_plusGrey(Sign(true, kGreyInk)),
      m_minusGrey(Sign(false, kGreyInk)),
      m_updateBlue(UpdateFace(QColor(0x20, 0x50, 0xC8))),
      m_updateRed(UpdateFace(QColor(0xCC, 0x00, 0x00))),
      m_updateGrey(UpdateFace(QColor(0xA0, 0xA0, 0xA0))),
      m_pin(Pin()),
      m_hand(Hand())
{}

// The reference points into this object and lasts only as long as it does. Open and short cells
// ignore `greyed`, and an unknown kind gets m_none instead of an error. The general impedance
// pictures are not reachable through here.
const QPixmap& FilterPictures::Element(int kind, bool horizontal, bool greyed) const
{
    switch (kind) {
    case CellOpen:
        return horizontal ? m_caH : m_caV;
    case CellShort:
        return horizontal ? m_ccH : m_ccV;
    case CellInductor:
        return greyed ? (horizontal ? m_lHGrey : m_lVGrey) : (horizontal ? m_lH : m_lV);
    case CellCapacitor:
        return greyed ? (horizontal ? m_cHGrey : m_cVGrey) : (horizontal ? m_cH : m_cV);
    case CellResistor:
        return greyed ? (horizontal ? m_rHGrey : m_rVGrey) : (horizontal ? m_rH : m_rV);
    default:
        return m_none;
    }
}
