#pragma once
#include <QSize>

// The primary screen changes size while the program runs, as the window system tells Qt when a
// display's resolution changes: its geometry and available area become the size, and the screen's
// signals follow once the event loop turns. On the offscreen platform Qt is told directly; on X
// the X server's screen changes through RandR (a virtual server started at the largest size the
// test asks for: RandR changes a screen within the size it started at), and this returns once Qt
// reports the new size. False, with nothing changed, where the platform or the server cannot.
bool ChangeScreenSize(QSize size);
