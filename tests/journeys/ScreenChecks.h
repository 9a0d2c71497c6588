#pragma once
#include <QtGlobal>

class QWidget;

// How long to wait for the screen to show what the windows draw. Generous: a loaded machine may
// take seconds to paint; a screen that lies stays so for good.
inline constexpr int kScreenWaitMs = 20000;

// How many pixels of a window differ between what X shows and a fresh drawing of the window (the
// whole window when the two differ in size). The window must lie whole on the screen.
qsizetype PixelsUnlikeAFreshDrawing(QWidget& window);
