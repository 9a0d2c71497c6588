#pragma once
#include <QString>

// Whether the desktop's opener would show a local file in a window of a graphical program. On a
// Linux desktop the opener (xdg-open) hands a file to the program the desktop names for its type
// or, when there is none, to the first browser it finds; a program that runs in a terminal (a
// text browser) shows nothing when no terminal is at hand. Elsewhere the system's opener is
// trusted.
bool DesktopShowsFileInWindow(const QString& path);
