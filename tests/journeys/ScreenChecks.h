#pragma once
#include "support/Patience.h"

#include <QImage>
#include <QtGlobal>

class QRect;
class QWidget;

// How long to wait for the screen to show what the windows draw: as long as for any process the
// suite waits on, since a loaded machine may take seconds to paint; a screen that lies stays so.
inline constexpr int kScreenWaitMs = kPatienceMs;

// How many pixels of a window, or of an area of it, differ between what X shows and a fresh
// drawing of the window (the whole area when the two differ in size). The window must lie whole
// on the screen.
qsizetype PixelsUnlikeAFreshDrawing(QWidget& window);
qsizetype PixelsUnlikeAFreshDrawing(QWidget& window, const QRect& area);
// The same for a picture of the window taken from the screen before.
qsizetype PixelsUnlikeAFreshDrawing(QWidget& window, const QImage& shown, const QRect& area);

// What X shows of a window now, the window's own pixels (it must lie whole on the screen).
QImage ShownOnScreen(QWidget& window);

// What X shows of a window once it shows what the window draws, waited for up to kScreenWaitMs;
// where it never does, what it shows when the wait ends. The picture the wait compared is the one
// returned, so a step that waits for the screen and then reads it grabs the screen once.
QImage SettledOnScreen(QWidget& window);

// How many pixels within the area differ between two pictures of one size.
qsizetype PixelsChangedWithin(const QImage& before, const QImage& after, const QRect& area);
