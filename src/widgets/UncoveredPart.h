#pragma once
#include <QRect>

class QWidget;

// The largest part of `place` (in the control's own coordinates) that no widget standing over the
// control covers: a sibling above it, or above one of its parents, up to its window (a child window
// of a multiple-document area, the outline of the active one, a group laid over a graph's corner).
// What lies wholly inside `place` covers no edge of it and is no cover; where something covers part
// of it, a child of the control that then runs across an edge of the part is one too. A mark drawn round this part
// shows whole where the control shows only in part; `place` itself where nothing covers it, and an empty rectangle
// where everything does.
QRect UncoveredPart(const QWidget& control, const QRect& place);
