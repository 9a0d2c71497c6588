#pragma once
#include "files/WindowPlacementFile.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

// "Tarvo-Qs v1.0.0 - <legal notice>".
QString MainWindowTitle(const QString& programVersion);

// How the main window is first placed.
struct InitialGeometry
{
    bool ApplyPlacement = false; // move and size the window to the placement record
    int WindowState = 0;         // 0 normal, 1 minimised, 2 maximised
};

// Adjusts the saved main-window placement for the first showing. On a screen wider than 1024
// pixels the saved state is kept; an implausibly narrow window (3000 twips or less) becomes 1200
// pixels wide at Left 0, an implausibly low one (1000 twips or less) 900 pixels high, and a window
// without a positive Left and Top is centred; only a normal window is moved. On a narrower screen
// the window gets a 3-pixel inset as its normal place and is maximised. A state outside 0 to 2
// is taken as normal: the saved size and place are kept.
InitialGeometry FitInitialGeometry(PosizioneFinestra& position, const ScreenTwips& screen);

// Where a window whose frame (title bar included) has these margins stands centred on the area,
// its inside made smaller where the whole frame would not fit: the frame's top left and the size
// of the inside, in pixels.
struct FramePlacement
{
    QPoint FrameTopLeft;
    QSize Inside;
};
FramePlacement CentreFrame(QSize inside, QMargins frame, const QRect& area);

// The window (pixels) shows at least a 100 x 50 pixel piece on one of the screens' available
// areas, enough to be seen and dragged back.
bool PlacementVisible(const QRect& window, const QList<QRect>& availableAreas);
