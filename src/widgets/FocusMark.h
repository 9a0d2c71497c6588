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
