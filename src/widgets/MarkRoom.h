#pragma once
class QColor;
class QPoint;
class QRect;
class QWidget;

// A check box without caption that stands on a picture (the caption strips' switches) carries its
// keyboard mark round its box, on the picture: a mark on the box's own edge meets the dark strip
// on one side and the box's white on the other, and no one colour stands out from both. Its place
// is its box's grown by the mark's width on every side, and the style draws the box in the middle.

// Places the check box so that its box stands at `box` (pixels, in its parent), with the room
// round it and the colour of the picture under it, from which its mark's colour is chosen.
void PlaceWithMarkRoom(QWidget& toggle, const QRect& box, const QColor& ground);
// How many pixels of room the control keeps round its box: 0 where it keeps none.
int MarkRoomOf(const QWidget& control);
// The colour of the picture under the room, given with it.
QColor MarkGroundOf(const QWidget& control);
// Where a control's box stands: its place less the room round it (its whole place where it has none).
QRect BoxPlace(const QWidget& control);
// Moves a control so that its box stands at `topLeft`.
void MoveBox(QWidget& control, const QPoint& topLeft);
