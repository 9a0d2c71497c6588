#pragma once
#include "graphs/polar/store/PolarGraphSettings.h"

#include <QString>

#include <cstdint>

// The cursor of the polar graph goes by whole degrees within the shown span; these are its
// readings and texts, apart from any widget.

// The whole-degree angle of a point (twips) seen from the plot centre, held inside the span;
// halves go upwards (44.5 gives 45, -44.5 gives -44).
std::int16_t AngleFromMouse(const PolarGraphSettings& settings, std::int32_t x, std::int32_t y);
// An angle brought to the nearer end of the span when it lies outside.
int ClampCursorAngle(const PolarGraphSettings& settings, int angle);
// The angle box's text: "-45 deg".
QString CursorAngleText(int angle);
// A value read-out with two decimals in the locale's form and the unit: "-3.50 dB".
QString CursorValueText(float value, const QString& udm);
