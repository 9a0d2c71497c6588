#pragma once
#include <QUrl>

// Whether the desktop's opener would show an address in a window of a graphical program: a local
// file, a web page or a mail link. On a Linux desktop the opener (xdg-open) hands a local file to
// the program the desktop names for its type, and any other address to the program it names for
// the address's scheme ("x-scheme-handler/https", "x-scheme-handler/mailto"); when it names none,
// to the first browser it finds. A program that runs in a terminal (a text browser) shows nothing
// when no terminal is at hand. Elsewhere the system's opener is trusted.
bool DesktopShowsInWindow(const QUrl& address);
