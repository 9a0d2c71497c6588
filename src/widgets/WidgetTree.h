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
