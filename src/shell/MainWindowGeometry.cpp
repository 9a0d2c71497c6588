/*
 * Works out the main window's title and its place on the screen as plain calculations on the
 * values passed in. FitInitialGeometry corrects the saved placement in twips, in place, and tells
 * how to show the window; PlacementVisible and CentreFrame work in pixels.
 */
#include "shell/MainWindowGeometry.h"

#include "base/ProductInfo.h"
#include "base/RoundEven.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t Twips(double value) { return RoundEven(value); }

} // namespace

QString MainWindowTitle(const QString& programVersion)
{
    return ProductInfo::ProductName() + "-Qs " + programVersion + " - " + ProductInfo::LegalNotice();
}

InitialGeometry FitInitialGeometry(PosizioneFinestra& p, const ScreenTwips& s)
{
    if (InsetOnNarrowScreen(p, s))
        return {true, 2};
    // The Left of 0 makes the centring test below hold, so a replaced width also centres the
    // window. With 15 twips to a pixel the width becomes 18000, and on a screen 28800 twips wide
    // Left ends at 5400.
    if (p.Width <= 3000) {
        p.Width = Twips(1200 * s.TwipsPerPixelX);
        p.Left = 0;
    }
    if (p.Height <= 1000)
        p.Height = Twips(900 * s.TwipsPerPixelY);
    if (p.Left <= 0 || p.Top <= 0) {
        p.Left = Twips((s.Width - p.Width) / 2);
        p.Top = Twips((s.Height - p.Height) / 2);
    }
    if (p.WindowState < 0 || p.WindowState > 2)
        p.WindowState = 0;
    return {p.WindowState == 0, p.WindowState};
}

bool PlacementVisible(const QRect& window, const QList<QRect>& availableAreas)
{
    constexpr int kVisibleWidth = 100;
    constexpr int kVisibleHeight = 50;
    for (const QRect& area : availableAreas) {
        // Each area is tested alone: 60 pixels of width on each of two screens do not add up to
        // the 100 needed.
        const QRect shown = window.intersected(area);
        if (shown.width() >= kVisibleWidth && shown.height() >= kVisibleHeight)
            return true;
    }
    return false;
}

FramePlacement CentreFrame(QSize inside, QMargins frame, const QRect& area)
{
    // On an area 1000 wide with 8 pixels of frame at either side, an inside of 1200 is cut to 984
    // and the frame starts at the area's edge; an inside of 600 stays and the frame starts 192
    // further in.
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize fitted(std::min(inside.width(), area.width() - frameWidth),
                       std::min(inside.height(), area.height() - frameHeight));
    const QSize whole(fitted.width() + frameWidth, fitted.height() + frameHeight);
    return {QPoint(area.left() + (area.width() - whole.width()) / 2, area.top() + (area.height() - whole.height()) / 2),
            fitted};
}
