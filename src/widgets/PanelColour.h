#pragma once
#include <QColor>

// The light grey of the panels that hold a window's or a dialog's controls.
inline const QColor kPanelBack(0xF0, 0xF0, 0xF0);
