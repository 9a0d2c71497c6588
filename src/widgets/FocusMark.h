#pragma once
class QColor;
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
