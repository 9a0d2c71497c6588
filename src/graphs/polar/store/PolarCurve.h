#pragma once
#include "graphs/common/GraphColour.h"

#include <QString>

#include <array>
#include <cstdint>

// One curve of the polar graph: a value at each whole degree 0..360 and its look. History
// traces are copies of this record. A negative angle a is kept at element a + 360, so -90 and
// 270 name the same element while 360 and 0 are distinct.
struct PolarCurve
{
    static constexpr int LastAngle = 360;

    GraphColour Color = 0;
    std::int16_t Style = 0; // kept and persisted; the drawing does not use it
    bool Enabled = false;   // holds data
    bool Visible = false;   // shown; a curve is drawn only when enabled and visible
    bool Permanent = false; // every new state leaves a trace in the history
    QString Caption;
    std::int16_t Width = 1;   // pen width in pixels
    bool EnableScale = false; // kept and persisted
    std::array<float, LastAngle + 1> Values{};

    bool operator==(const PolarCurve&) const = default;
};
