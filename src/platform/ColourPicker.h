#pragma once
#include <QColor>

class QWidget;

// The common colour dialog: handed a starting colour, it gives back the colour the user chose, or
// the starting colour when the user cancelled. Tests answer with a scripted colour.
class ColourPicker
{
public:
    virtual ~ColourPicker() = default;
    virtual QColor PickColour(const QColor& start, QWidget* over) = 0;
};
