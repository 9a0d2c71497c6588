#pragma once
class QColor;
class QImage;
class QPainter;
class QRect;

// The mark of the control that holds the keyboard is one: a solid frame this many pixels wide just
// inside the rectangle given, in black or white.
inline constexpr int kFocusFrameWidth = 2;

// The one choice between black and white for a mark on a ground: whichever stands out more from
// it (the greater contrast ratio, which is never below 4.58:1 for the one chosen).
QColor FocusMarkColourOn(const QColor& ground);

// The plain mark on a ground of one colour, in the colour chosen for that ground.
void DrawFocusFrame(QPainter& painter, const QRect& around, const QColor& ground);
// The same frame in the given colour (a control's page at rest, where the frame stands when the
// control holds the keyboard).
void DrawFocusFrameIn(QPainter& painter, const QRect& around, const QColor& colour);
// The same frame over a picture of many colours: each of its pixels in the colour chosen for the
// picture's pixel under it (for `ground` where the picture is transparent).
void DrawFocusFrameOver(QPainter& painter, const QImage& picture, const QRect& around, const QColor& ground);
