#include "widgets/FocusMark.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <cmath>

void DrawFocusMark(QPainter& painter, const QRect& around) { DrawFocusMark(painter, around, Qt::black); }

void DrawFocusMark(QPainter& painter, const QRect& around, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawFocusMarkOnGround(QPainter& painter, const QRect& around, const QColor& ground)
{
    DrawFocusMark(painter, around, ground.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white));
}

namespace {

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

void DrawFocusFrame(QPainter& painter, const QRect& around, const QColor& ground)
{
    // Black stands out more than white from any ground whose luminance is above the point where
    // the two contrasts meet: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    const double meet = std::sqrt(1.05 * 0.05) - 0.05;
    DrawFocusFrameIn(painter, around, RelativeLuminance(ground) >= meet ? QColor(Qt::black) : QColor(Qt::white));
}

void DrawFocusFrameIn(QPainter& painter, const QRect& around, const QColor& colour)
{
    constexpr int kWidth = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRect r = around;
    painter.drawRect(QRect(r.left(), r.top(), r.width(), kWidth));
    painter.drawRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth));
    painter.drawRect(QRect(r.left(), r.top(), kWidth, r.height()));
    painter.drawRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()));
    painter.restore();
}

void DrawFocusFrameOver(QPainter& painter, const QImage& picture, const QRect& around, const QColor& ground)
{
    const double meet = std::sqrt(1.05 * 0.05) - 0.05;
    const double groundLuminance = RelativeLuminance(ground);
    const QRect inside = around.intersected(picture.rect());
    painter.save();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const bool onFrame = x - inside.left() < 2 || inside.right() - x < 2 || y - inside.top() < 2
                || inside.bottom() - y < 2;
            if (!onFrame)
                continue;
            const QColor pixel = picture.pixelColor(x, y);
            const double luminance = pixel.alpha() < 128 ? groundLuminance : RelativeLuminance(pixel);
            painter.fillRect(QRect(x, y, 1, 1), luminance >= meet ? Qt::black : Qt::white);
        }
    painter.restore();
}
