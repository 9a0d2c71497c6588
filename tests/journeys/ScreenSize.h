#pragma once
#include <QSize>

// The primary screen changes size while the program runs, as the window system tells Qt when a
// display's resolution changes: its geometry and available area become the size, and the screen's
// signals follow once the event loop turns. Only where the platform lets a test tell it (the
// offscreen platform); false elsewhere, with nothing changed.
bool ChangeScreenSize(QSize size);
