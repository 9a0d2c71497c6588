#include "files/MainWindowOnNarrowScreen.h"

std::optional<QRectF> MainWindowOnNarrowScreen(double screenWidth, const QRectF& area, QSizeF pixel)
{
    constexpr int kNarrowScreenPixels = 1024;
    constexpr int kInsetPixels = 3;
    if (screenWidth > kNarrowScreenPixels * pixel.width())
        return std::nullopt;
    // Each side computed whole from the area, not through QRectF::adjusted, so that a width in
    // twips rounds once.
    return QRectF(area.left() + kInsetPixels * pixel.width(), area.top() + kInsetPixels * pixel.height(),
                  area.width() - 2 * kInsetPixels * pixel.width(), area.height() - 2 * kInsetPixels * pixel.height());
}
