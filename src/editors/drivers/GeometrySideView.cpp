/*
 * Keeps the drawing as data in twips, with a line for each kind and way and a picture for each
 * driver, and paints it all from that data. The constructor fixes the lines' ends and colours;
 * afterwards the setters change visibility, pictures and the floor, and each asks for a repaint.
 * The painter is scaled once, so the painting code works in twips throughout.
 */
#include "editors/drivers/GeometrySideView.h"

#include "graphs/common/TwipsScale.h"
#include "widgets/PanelColour.h"
#include "widgets/WidgetTwips.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kCabinet(0xF6, 0xF2, 0xAE);
const QColor kDirect(0xFF, 0x00, 0x00);
const QColor kReflected(0x00, 0x00, 0xFF);
const QColor kDimension(0x00, 0x66, 0x00);
const QColor kStand(0x70, 0x70, 0x70);

// Images are mirrored about y = 5205, the widget's Height: the listening point at 1130 gives 2 *
// 5205 - 1130 = 9280, and the driver axes 1130, 2475 and 3828 give 9280, 7935 and 6582. Moving an
// axis or the microphone means working these out again.
constexpr int kImageBelowFloor = 9280; // the listening point's image below the floor
constexpr std::array<int, 3> kDriverImageY{9280, 7935, 6582};
// Element 0 is a filler, since way 0 has no dimension lines.
constexpr std::array<int, 3> kDimensionX{0, 4430, 5000};
constexpr int kStripHeight = 225;

} // namespace

GeometrySideView::GeometrySideView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, kPanelBack);
    setFixedSize(kTwips.RoundToPixelsX(Width), kTwips.RoundToPixelsY(Height));

    // 1665 + 1995 - 30 = 3630, so the lines start 30 twips inside the cabinet's right edge at
    // 3660.
    const int front = CabinetLeft + CabinetWidth - 30; // the cabinet front, where the paths start
    for (int w = 0; w < 3; ++w) {
        const int y = AxisY.at(w);
        At(SideViewLine::linDistanza, w) = {QLine(front, y, MicrophoneX, MicrophoneY), kDirect, true};
        // The reflected paths leave visible at its default, false, so they stay hidden until
        // SetLineVisible shows them.
        At(SideViewLine::linFloorReflection1, w) = {QLine(front, y, MicrophoneX, kImageBelowFloor), kReflected};
        At(SideViewLine::linFloorReflection2, w) = {
            QLine(front, kDriverImageY.at(w), MicrophoneX, w == 0 ? MicrophoneY : MicrophoneY - 5), kReflected};
        if (w > 0) {
            // The arm starts at the cabinet front; the upright ends on the way's axis.
            At(SideViewLine::linDistanzaTweeterO, w) = {QLine(front, y, kDimensionX.at(w), y), kDimension, true};
            // The upright starts at MicrophoneY, which is also the height of way 0's axis: for way
            // 1 it runs from 1130 down to 2475 at x = 4430.
            At(SideViewLine::linDistanzaTweeterV, w) = {QLine(kDimensionX.at(w), MicrophoneY, kDimensionX.at(w), y),
                                                        kDimension, true};
        }
    }
}

GeometrySideView::Line& GeometrySideView::At(SideViewLine line, int way)
{
    // The enumerator's value is the index into m_lines, so a new kind of line needs a larger
    // array; at() throws if it is out of range.
    return m_lines.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(way));
}

const GeometrySideView::Line& GeometrySideView::At(SideViewLine line, int way) const
{
    return m_lines.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(way));
}

void GeometrySideView::SetLineVisible(SideViewLine line, int way, bool visible)
{
    At(line, way).visible = visible;
    update();
}

bool GeometrySideView::LineVisible(SideViewLine line, int way) const { return At(line, way).visible; }

QLine GeometrySideView::LineTwips(SideViewLine line, int way) const { return At(line, way).twips; }

void GeometrySideView::SetSpeaker(int way, const QPixmap& picture, QPoint topLeft)
{
    Speaker& speaker = m_speakers.at(static_cast<std::size_t>(way));
    speaker.picture = picture;
    // The pixel size is turned into twips because paintEvent scales back to pixels, which keeps
    // the picture at about its own size. At 15 twips to a pixel, 40 pixels become 600 twips.
    speaker.twips = QRect(topLeft,
                          QSize(kTwips.RoundToTwipsX(picture.width()), kTwips.RoundToTwipsY(picture.height())));
    update();
}

void GeometrySideView::SetSpeakerVisible(int way, bool visible)
{
    m_speakers.at(static_cast<std::size_t>(way)).visible = visible;
    update();
}

bool GeometrySideView::SpeakerVisible(int way) const { return m_speakers.at(static_cast<std::size_t>(way)).visible; }

QRect GeometrySideView::SpeakerTwips(int way) const { return m_speakers.at(static_cast<std::size_t>(way)).twips; }

const QPixmap& GeometrySideView::SpeakerPicture(int way) const
{
    return m_speakers.at(static_cast<std::size_t>(way)).picture;
}

void GeometrySideView::SetFloorTop(int top)
{
    // Until this is called the top equals Height, the widget's lower edge, so a strip made visible
    // earlier would fall outside it.
    m_floorTop = top;
    update();
}

void GeometrySideView::SetFloorVisible(bool visible)
{
    m_floorVisible = visible;
    update();
}

// The cabinet's stand, and the microphone on its stand with its base.
void GeometrySideView::PaintStands(QPainter& painter) const
{
    // Width 0 makes a cosmetic pen, one pixel wide whatever the scale.
    painter.setPen(QPen(kStand.darker(130), 0));
    QLinearGradient metal(2073, 0, 2073 + 1215, 0);
    metal.setColorAt(0, kStand.lighter(150));
    metal.setColorAt(1, kStand);
    painter.setBrush(metal);
    // The column begins at 2115, behind the cabinet, which is painted later and hides it down to
    // 4485. Both stands' bases end at 5175.
    painter.drawRect(QRect(2073 + 420, 2115, 375, 2900));
    painter.drawRect(QRect(2073, 5015, 1215, 160));

    painter.setBrush(kStand);
    painter.drawRect(QRect(10305, 4965, 1215, 210));
    // The upright fills the space between the microphone's lower edge, 1130 + 60 = 1190, and the
    // base's top at 4965.
    painter.drawRect(QRect(10860, MicrophoneY + 60, 105, 4965 - MicrophoneY - 60));
    QPainterPath microphone;
    microphone.addRoundedRect(QRectF(MicrophoneX, MicrophoneY - 60, 1110, 120), 60, 60);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawPath(microphone);
    painter.setBrush(QColor(0xB0, 0xB0, 0xB0));
    painter.drawEllipse(QPointF(MicrophoneX + 40, MicrophoneY), 75, 95);
}

void GeometrySideView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / kTwips.TwipsPerPixelX, 1.0 / kTwips.TwipsPerPixelY);

    if (m_floorVisible) {
        QLinearGradient floor(0, m_floorTop, 0, m_floorTop + kStripHeight);
        floor.setColorAt(0, QColor(0xB8, 0x86, 0x4B));
        floor.setColorAt(1, QColor(0x6B, 0x4A, 0x24));
        painter.fillRect(QRect(0, m_floorTop, Width, kStripHeight), floor);
    }
    PaintStands(painter);

    QPen border(Qt::black, 4);
    // A cosmetic pen counts its width in pixels; otherwise 4 would mean 4 twips, a fraction of a
    // pixel at 15 twips to a pixel.
    border.setCosmetic(true);
    painter.setPen(border);
    painter.setBrush(kCabinet);
    painter.drawRect(QRect(CabinetLeft, 480, CabinetWidth, 4005));

    // The lines come after the cabinet so that their starts inside its edge stay visible. The null
    // test skips way 0's dimension lines, which have no ends set, even if they are switched on.
    for (const auto& lines : m_lines)
        for (const Line& line : lines)
            if (line.visible && !line.twips.isNull()) {
                QPen pen(line.colour, 1);
                pen.setCosmetic(true);
                painter.setPen(pen);
                painter.drawLine(line.twips);
            }

    // The driver pictures are painted last and so cover any line beneath them.
    for (const Speaker& speaker : m_speakers)
        if (speaker.visible && !speaker.picture.isNull())
            painter.drawPixmap(speaker.twips, speaker.picture);
}
