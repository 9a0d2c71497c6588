#pragma once
#include <QRectF>
#include <QSizeF>

#include <optional>

// A screen at most 1024 pixels wide is too narrow for a saved main window: the main window fills
// the given area of the screen with a 3-pixel inset on every side (and is maximised over that
// place). The start and a screen that changes size while the program runs place it alike, so the
// rule is this function alone. `screenWidth` and `area` are in the caller's unit (twips at the
// start, pixels later), and `pixel` is one pixel in that unit. No value: the screen is wider.
std::optional<QRectF> MainWindowOnNarrowScreen(double screenWidth, const QRectF& area, QSizeF pixel);
