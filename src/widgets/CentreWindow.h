#pragma once
class QRect;
class QWidget;

// Where a dialog opens: the one rule of every dialog (DialogPlacement.h places those that choose
// no place themselves). Whatever the place is centred on, the window opens whole on the work area
// of its screen, its frame included (as the window system frames it, or, before it has, as it
// frames the owner): a dialog centred over a window or a graph near the screen's edge is moved
// in, never left where part of it cannot be reached. A window larger than the work area is made
// smaller to fit it, as far as its least size lets it; one that cannot be keeps its top left
// corner on it.

// Centred over the window of its owner (its parent), or on the screen when it has none.
void CentreOverOwner(QWidget& window);
// Centred on the work area of its screen.
void CentreOnScreen(QWidget& window);
// Centred over a part of the screen (a graph the dialog edits), in global coordinates.
void CentreOverArea(QWidget& window, const QRect& area);
