#pragma once
#include <QString>

class QWidget;

// How the window checks name a control and tell whether one holds another.

// The control's object name, or its class where it has none; a window adds its title.
QString WidgetName(const QWidget& w);

// The control's name with the names of its holders inside the window, so that a fault is found.
QString WidgetPath(const QWidget& w, const QWidget& window);

// True when the holder is the control itself or one of its holders.
bool HoldsOrIs(const QWidget& holder, const QWidget& w);

// Whether a is drawn over b: a child over its holder, a later sibling's branch over an earlier one's.
bool DrawnAbove(const QWidget& a, const QWidget& b);

// Whether the window's checks look at the control: not inside a control whose insides are its own
// drawing (a list's rows, a combo's parts, a child window of the main window, checked by itself).
bool LooksInto(const QWidget& w, const QWidget& window);
