#pragma once
#include <QtGlobal>

class QWidget;

// How many pixels of a window differ between what X shows and a fresh drawing of the window (the
// whole window when the two differ in size). The window must lie whole on the screen.
qsizetype PixelsUnlikeAFreshDrawing(QWidget& window);
