#pragma once
class QColor;
class QImage;
class QPainter;
class QRect;

// The mark of the keyboard focus on a control that draws itself (a tab's caption, a badge): a
// dotted rectangle just inside the given one, as the classic desktop draws round the focused
// control's text.
void DrawFocusMark(QPainter& painter, const QRect& around);
// The same mark in a colour of its own, for a control on a ground where black would not show.
void DrawFocusMark(QPainter& painter, const QRect& around, const QColor& colour);
// The mark on a ground of any colour the user may give it: black on a light ground, white on a
// dark one.
void DrawFocusMarkOnGround(QPainter& painter, const QRect& around, const QColor& ground);
// The plain mark of a control that holds the keyboard: a solid frame two pixels wide just inside
// the given rectangle, in black or white, whichever stands out more from the ground.
void DrawFocusFrame(QPainter& painter, const QRect& around, const QColor& ground);
// The same frame in the given colour (a control's page at rest, where the frame stands when the
// control holds the keyboard).
void DrawFocusFrameIn(QPainter& painter, const QRect& around, const QColor& colour);
// The same frame over a picture of many colours: each of its pixels black or white, whichever
// stands out from the picture's pixel under it (from `ground` where the picture is transparent).
void DrawFocusFrameOver(QPainter& painter, const QImage& picture, const QRect& around, const QColor& ground);
