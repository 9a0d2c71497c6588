#include "journeys/ScreenChecks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
QImage AsRgb(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

// The screen's pixels in the rectangle, read by the program's own connection to X (so after
// everything it drew there) straight into the picture: the toolkit's grab first copies the area
// to a pixmap of the server, then copies its answer twice over, the better part of a look's time
// at every stop of a journey. Null where the answer is not in the picture's layout (a screen of
// another depth, a rectangle off the screen).
QImage ScreenPixels(const QRect& area)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || area.isEmpty())
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    // An error (the rectangle off the screen) comes back here, not to the program's handler.
    xcb_generic_error_t* error = nullptr;
    auto* reply = xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
                                                    static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                                                    static_cast<uint16_t>(area.height()), ~0U),
                                      &error);
    std::free(error);
    if (!reply)
        return {};
    const qsizetype pixels = qsizetype(area.width()) * area.height();
    if (reply->depth != 24 || xcb_get_image_data_length(reply) != pixels * qsizetype(sizeof(QRgb))) {
        std::free(reply);
        return {};
    }
    // Thirty-two bits a pixel, the colour in the low 24: the picture's layout once opaque.
    uint8_t* data = xcb_get_image_data(reply);
    QImage shown(data, area.width(), area.height(), area.width() * int(sizeof(QRgb)), QImage::Format_RGB32, std::free,
                 reply);
    // Each pixel's alpha set, as the format says it is: ORed in by the toolkit's painter, far
    // faster than a loop of this file in the build that checks every access.
    QPainter opaque(&shown);
    opaque.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    opaque.fillRect(shown.rect(), QColor(0, 0, 0));
    opaque.end();
    return shown;
}
}

QImage ShownOnScreen(QWidget& window)
{
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    if (QImage shown = ScreenPixels(QRect(at, window.size())); !shown.isNull())
        return shown;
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
