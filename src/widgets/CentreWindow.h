#pragma once
class QWidget;

// Where a dialog opens: its size is set, only its place is chosen here.

// Centred over the window of its owner (its parent), or on the screen when it has none.
void CentreOverOwner(QWidget& window);
// Centred on the work area of its screen.
void CentreOnScreen(QWidget& window);
