#pragma once
#include <QPalette>

class QColor;
class QWidget;

// Small helpers of the dialogs that lay their controls out in twips, as their designs give them.

// Places a control at a rectangle given in twips of its parent.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);
// Moves a control to a point given in twips of its parent, its size unchanged.
void MoveInTwips(QWidget* widget, int left, int top);
// One colour of a control's palette.
void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
