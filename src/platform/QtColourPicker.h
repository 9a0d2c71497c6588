#pragma once
#include "platform/ColourPicker.h"

// The colour dialog as QColorDialog.
class QtColourPicker : public ColourPicker
{
public:
    QColor PickColour(const QColor& start, QWidget* over) override;
};
