/*
 * Cuts the source rectangle out as 32-bit pixels, scales it to the target's size and mixes it
 * channel by channel into the destination, which is changed in place.
 */
#include "graphs/common/painting/AlphaBlendRect.h"

#include "base/RoundEven.h"

#include <algorithm>
#include <cmath>

// Opacities outside 0 to 100 are clamped: 150 gives 255, -10 gives 0.
int ConstantAlpha(int opacity) { return std::clamp(static_cast<int>(RoundEven(opacity / 100.0 * 255.0)), 0, 255); }

void AlphaBlendRect(const QImage& source, double sourceLeft, double sourceTop, double sourceWidth, double sourceHeight,
                    QImage& destination, double destLeft, double destTop, double destWidth, double destHeight,
                    int opacity, const TwipsScale& twips)
{
    // Only an exact 0 takes the source's size. A width of 7 twips at 15 to the pixel rounds to 0
    // pixels, and nothing is drawn.
    if (destWidth == 0)
        destWidth = sourceWidth;
    if (destHeight == 0)
        destHeight = sourceHeight;
    const QRect from(twips.RoundToPixelsX(sourceLeft), twips.RoundToPixelsY(sourceTop),
                     twips.RoundToPixelsX(sourceWidth), twips.RoundToPixelsY(sourceHeight));
    const QRect to(twips.RoundToPixelsX(destLeft), twips.RoundToPixelsY(destTop), twips.RoundToPixelsX(destWidth),
                   twips.RoundToPixelsY(destHeight));
    if (from.isEmpty() || to.isEmpty())
        return;
    // One alpha for the whole rectangle: the source's own alpha channel, if any, is ignored.
    QImage part = source.copy(from).convertToFormat(QImage::Format_RGB32);
    if (part.size() != to.size())
        part = part.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The loop below reads and writes whole QRgb values, so any other format is converted first,
    // which changes the caller's image format.
    if (destination.format() != QImage::Format_RGB32 && destination.format() != QImage::Format_ARGB32)
        destination = destination.convertToFormat(QImage::Format_ARGB32);

    const int alpha = ConstantAlpha(opacity);
    // Adding 127 rounds to the nearest: 4 over 0 at alpha 51 gives (204 + 127) / 255 = 1, not 0.
    const auto mix = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
    // Clipped to the destination; a target starting at column -5 begins with column 5 of the part.
    const QRect visible = to.intersected(destination.rect());
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(part.constScanLine(y - to.top()));
        auto* out = reinterpret_cast<QRgb*>(destination.scanLine(y));
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const QRgb s = in[x - to.left()];
            const QRgb d = out[x];
            out[x] = qRgba(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)), qAlpha(d));
        }
    }
}
