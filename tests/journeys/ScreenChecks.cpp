#include "journeys/ScreenChecks.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {
QImage AsRgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }
}

QImage ShownOnScreen(QWidget& window)
{
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    return AsRgb(window.screen()->grabWindow(0, at.x(), at.y(), window.width(), window.height()));
}

qsizetype PixelsChangedWithin(const QImage& before, const QImage& after, const QRect& area)
{
    // Line by line, not pixel by pixel: the screen waits compare whole windows while they poll
    // (a full-HD window in about 1 ms instead of 13), and a line that is the same in both, as
    // nearly every line of a settled screen is, is passed by one comparison of its bytes (under
    // the sanitizers a counted loop over every pixel was a twentieth of a keyboard journey's time).
    // Pictures already in this format are shared.
    const QImage was = before.convertToFormat(QImage::Format_RGB32);
    const QImage now = after.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(was.rect()).intersected(now.rect());
    if (inside.isEmpty())
        return 0;
    const auto lineBytes = static_cast<std::size_t>(inside.width()) * sizeof(QRgb);
    qsizetype changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(was.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        if (std::memcmp(a + inside.left(), b + inside.left(), lineBytes) == 0)
            continue;
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += a[x] != b[x] ? 1 : 0;
    }
    return changed;
}

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window) { return PixelsUnlikeAFreshDrawing(window, window.rect()); }

QImage SettledOnScreen(QWidget& window)
{
    QImage shown;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            shown = ShownOnScreen(window);
            return PixelsUnlikeAFreshDrawing(window, shown, shown.rect()) == 0;
        },
        kScreenWaitMs));
    return shown;
}

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window, const QRect& area)
{
    return PixelsUnlikeAFreshDrawing(window, ShownOnScreen(window), area);
}

qsizetype PixelsUnlikeAFreshDrawing(QWidget& window, const QImage& shown, const QRect& area)
{
    const QImage drawn = AsRgb(window.grab());
    if (shown.size() != drawn.size()) // never alike, even over an empty area
        return std::max<qsizetype>(1, qsizetype(area.width()) * area.height());
    return PixelsChangedWithin(shown, drawn, area);
}
