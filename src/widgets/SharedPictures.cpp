/*
 * Paints caption strips, button faces and speakers in code, each through a helper that returns a
 * finished pixmap. The constructor's initialiser list runs those helpers, and the accessors
 * afterwards only hand out what it stored. A QPixmap needs the GUI application object, so an
 * instance can be built only after that exists.
 */
#include "widgets/SharedPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int kCaptionWidth = 64;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 112;
// The dark caption strip's shade, from its top to its bottom.
const QColor kCaptionDarkTop(0x5A, 0x5A, 0x5A);
const QColor kCaptionDarkBottom(0x2A, 0x2A, 0x2A);

QPixmap CaptionStrip(QColor top, QColor bottom, QColor line)
{
    // Needs no clearing although a new pixmap's contents are undefined: the opaque gradient covers
    // the whole strip.
    QPixmap strip(kCaptionWidth, SharedPictures::CaptionHeight);
    QPainter painter(&strip);
    QLinearGradient shade(0, 0, 0, strip.height());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.fillRect(strip.rect(), shade);
    painter.setPen(line);
    // Drawn after the shade so that it stays visible, on the last row: y = 22 for a height of 23.
    painter.drawLine(0, strip.height() - 1, strip.width() - 1, strip.height() - 1);
    return strip;
}

QPixmap ButtonFace(QColor face, QColor border)
{
    QPixmap button(kButtonWidth, kButtonHeight);
    // Clears the undefined pixels, so the corners outside the rounded outline stay see-through.
    button.fill(Qt::transparent);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, button.height());
    // A grey face of 85 runs from about 106 at the top (times 1.25) to about 71 at the bottom
    // (divided by 1.2).
    shade.setColorAt(0, face.lighter(125));
    shade.setColorAt(1, face.darker(120));
    painter.setBrush(shade);
    painter.setPen(QPen(border, 1.5));
    // The 1.5 pixel pen reaches 0.75 outside the path, so an inset of 1 keeps the border from
    // being clipped.
    painter.drawRoundedRect(QRectF(button.rect()).adjusted(1, 1, -1, -1), 8, 8);
    return button;
}

// A driver seen from the front: frame, surround, cone and dust cap; the smaller the driver, the
// smaller the picture.
QPixmap Speaker(int diameter)
{
    // The margin of 8 holds the frame: diameter 72 gives 80 pixels, and the frame's radius of 39
    // plus half its pen stays within 40.
    QPixmap speaker(diameter + 8, diameter + 8);
    speaker.fill(Qt::transparent);
    QPainter painter(&speaker);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(speaker.width() / 2.0, speaker.height() / 2.0);
    const double r = diameter / 2.0;

    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    painter.setBrush(QColor(0x3A, 0x3A, 0x3A));
    painter.drawEllipse(centre, r + 3, r + 3); // frame
    painter.setBrush(QColor(0x18, 0x18, 0x18));
    painter.drawEllipse(centre, r, r); // surround
    QRadialGradient cone(centre, r * 0.85);
    cone.setColorAt(0, QColor(0x70, 0x70, 0x70));
    cone.setColorAt(1, QColor(0x28, 0x28, 0x28));
    painter.setBrush(cone);
    painter.drawEllipse(centre, r * 0.85, r * 0.85);
    // Centred slightly up and left of the disc, which puts the highlight off-centre.
    QRadialGradient cap(centre - QPointF(r * 0.08, r * 0.08), r * 0.3);
    cap.setColorAt(0, QColor(0xB0, 0xB0, 0xB0));
    cap.setColorAt(1, QColor(0x40, 0x40, 0x40));
    painter.setBrush(cap);
    painter.drawEllipse(centre, r * 0.3, r * 0.3);
    return speaker;
}

} // namespace

SharedPictures::SharedPictures()
    : m_captionDark(CaptionStrip(kCaptionDarkTop, kCaptionDarkBottom, AccentColour())),
      m_captionLight(CaptionStrip(QColor(0xF0, 0xF0, 0xF0), QColor(0xC8, 0xC8, 0xC8), AccentColour())),
      m_button(ButtonFace(QColor(0x55, 0x55, 0x55), QColor(0x30, 0x30, 0x30))),
      m_buttonMouseMove(ButtonFace(QColor(0x6E, 0x6E, 0x6E), AccentColour())),
      m_speakerTypes{Speaker(72), Speaker(52), Speaker(32)}
{}

QColor SharedPictures::CaptionDarkGround()
{
    // Each channel is the mean of the two ends: (0x5A + 0x2A) / 2 = 0x42.
    return QColor((kCaptionDarkTop.red() + kCaptionDarkBottom.red()) / 2,
                  (kCaptionDarkTop.green() + kCaptionDarkBottom.green()) / 2,
                  (kCaptionDarkTop.blue() + kCaptionDarkBottom.blue()) / 2);
}

const QPixmap& SharedPictures::imgSpeakerType(int type) const
{
    return m_speakerTypes[type >= 0 && type < 3 ? static_cast<std::size_t>(type) : 0];
}
