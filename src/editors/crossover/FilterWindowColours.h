#pragma once
#include <QColor>
#include <QPalette>

class QWidget;

// The filter window's own colours: its back, and the grey of a text whose control is disabled.
inline const QColor kWindowBack(0xF0, 0xF0, 0xF0);
inline const QColor kDisabledText(0xA0, 0xA0, 0xA0);

// A colour of a control for its enabled looks. A text colour leaves the disabled look grey, so
// that a switched-off way greys its values and its driver label as it greys its pictures.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
