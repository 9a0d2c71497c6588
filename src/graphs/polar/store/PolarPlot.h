#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/polar/store/PolarGraphSettings.h"

// Angle conversions of the polar graph, in single precision with its own pi. A negative angle is
// taken plus 360 before it becomes radians.
float cRad(float degrees);
float CDeg(float radians);

// The radius in twips of a level: 0 below RMin, above RMax or when the span is not positive,
// else (level - RMin) * plotRadius / (RMax - RMin).
float LevelToRadius(float level, float rMin, float rMax, float plotRadius);

// Where the diagram stands in the control, in twips: the radius of the ring at RMax and the
// centre. Angles count counter-clockwise from the right; y grows downwards.
struct PolarPlot
{
    float Radius = 0;
    float CenterX = 0;
    float CenterY = 0;

    static PolarPlot Of(const PolarGraphSettings& settings)
    {
        return {settings.PlotRadius, settings.PlotCenterX, settings.PlotCenterY};
    }
    float PolarToX(float r, float angle) const;
    float PolarToY(float r, float angle) const;
    // The direction of a point seen from the centre, -180..180 (0 at the centre itself, 180 on
    // the horizontal line to its left); raised by 360 when negative and angleMax is 270 or 360.
    float PointToAngle(float x, float y, float angleMax) const;
};

// The quadrants the span from AngleMin to AngleMax touches (I 0..90, II 90..180, III 180..270,
// IV 270..360), those in between filled in.
struct PolarQuadrants
{
    bool I = false, II = false, III = false, IV = false;
    int Count() const { return int(I) + int(II) + int(III) + int(IV); }
};
PolarQuadrants CoveredQuadrants(const PolarGraphSettings& settings);

// The printed diagram inside a rectangle (printer twips): as large as the rectangle allows below
// the title space `titleSpace`, right of the label width `labelWidth`, for the quadrants it covers.
PolarPlot LayOutPrintedPlot(const PolarGraphSettings& settings, double left, double top, double width, double height,
                            double titleSpace, double labelWidth);

// Lays the diagram out in a control of width x height twips for the quadrants its angle span
// covers, leaving room for the title above and the angle labels around.
PolarPlot LayOutPolarPlot(const PolarGraphSettings& settings, double width, double height, const TextMeasure& measure);
