/*
 * Draws the focus frame and picks its black or white from the ground's luminance. The choice is
 * made once for a ground of one colour, and anew for each frame pixel over a picture.
 */
#include "widgets/FocusMark.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>

namespace {

double RelativeLuminance(const QColor& colour)
{
    // Colour channels are gamma encoded and must be made linear before they are weighted; the
    // weights add up to 1, so white gives 1.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Black stands out more than white from any ground whose luminance L is at or above the point
// where the two contrasts meet: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
const double kBlackFromLuminance = std::sqrt(1.05 * 0.05) - 0.05;

} // namespace

QColor FocusMarkColourOn(const QColor& ground)
{
    // The limit is about 0.179: a grey of 128 has luminance of about 0.216 and gets black.
    return RelativeLuminance(ground) >= kBlackFromLuminance ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawFocusFrame(QPainter& painter, const QRect& around, const QColor& ground)
{
    DrawFocusFrameIn(painter, around, FocusMarkColourOn(ground));
}

void DrawFocusFrameIn(QPainter& painter, const QRect& around, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without a pen each band covers just its rectangle; an outline would widen it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect r = around;
    painter.drawRect(QRect(r.left(), r.top(), r.width(), kFocusFrameWidth));
    // QRect's bottom is its last row, hence the 1: with bottom 9 the band fills rows 8 and 9.
    painter.drawRect(QRect(r.left(), r.bottom() - kFocusFrameWidth + 1, r.width(), kFocusFrameWidth));
    painter.drawRect(QRect(r.left(), r.top(), kFocusFrameWidth, r.height()));
    painter.drawRect(QRect(r.right() - kFocusFrameWidth + 1, r.top(), kFocusFrameWidth, r.height()));
    painter.restore();
}

void DrawFocusFrameOver(QPainter& painter, const QImage& picture, const QRect& around, const QColor& ground)
{
    // Clipping keeps every pixel read inside the picture; the frame then follows the clipped edge.
    const QRect inside = around.intersected(picture.rect());
    painter.save();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const bool onFrame = x - inside.left() < kFocusFrameWidth || inside.right() - x < kFocusFrameWidth
                || y - inside.top() < kFocusFrameWidth || inside.bottom() - y < kFocusFrameWidth;
            if (!onFrame)
                continue;
            const QColor pixel = picture.pixelColor(x, y);
            painter.fillRect(QRect(x, y, 1, 1), FocusMarkColourOn(pixel.alpha() < 128 ? ground : pixel));
        }
    painter.restore();
}
