#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// How plain the mark of a control that holds the keyboard is, from two pictures of the same place:
// the control at rest and the control with the focus, as the user sees them. The mark is every
// pixel of the control's rectangle whose colour, once the control takes the keyboard, stands at
// least 3:1 in contrast from the colour that was there before, which is what surrounds the mark at
// rest. It is plain when it covers at least the area of a ring two pixels
// wide along the control's outline, drawn two pixels in from its edge, where a style keeps its
// bevel (a frame, a white field or a dotted rectangle of as many pixels).
struct FocusMarkMeasure
{
    qsizetype markPixels = 0;
    qsizetype ringPixels = 0;
    bool Plain() const { return markPixels >= ringPixels; }
};

inline double RelativeLuminance(QRgb colour)
{
    // Each channel's linear value, worked out once: the screen checks weigh millions of pixels.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> values{};
        for (int c = 0; c < 256; ++c) {
            const double v = c / 255.0;
            values[static_cast<std::size_t>(c)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return 0.2126 * linear[static_cast<std::size_t>(qRed(colour))]
        + 0.7152 * linear[static_cast<std::size_t>(qGreen(colour))]
        + 0.0722 * linear[static_cast<std::size_t>(qBlue(colour))];
}

inline double ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `control` is the control's rectangle in both pictures, which are of one size.
inline FocusMarkMeasure MeasureFocusMark(const QImage& atRest, const QImage& focused, const QRect& control)
{
    constexpr double kContrast = 3.0;
    FocusMarkMeasure m;
    const QRect area = control.intersected(atRest.rect());
    const QImage rest = atRest.convertToFormat(QImage::Format_RGB32);
    const QImage now = focused.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(rest.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        // Most pixels are as they were: only a changed one is weighed.
        for (int x = area.left(); x <= area.right(); ++x)
            if (was[x] != is[x] && ContrastRatio(was[x], is[x]) >= kContrast)
                ++m.markPixels;
    }
    const QRect ring = control.adjusted(2, 2, -2, -2);
    const qsizetype w = std::max(0, ring.width());
    const qsizetype h = std::max(0, ring.height());
    m.ringPixels = std::max<qsizetype>(0, 2 * (2 * w + 2 * h) - 16);
    return m;
}
