#pragma once
#include "graphs/common/GraphColour.h"

#include <QString>

#include <cstdint>

// Every setting of one polar graph except its curves and history, in one record that printing
// and the settings file copy as a whole. Levels are in the unit UDM, angles in degrees counted
// counter-clockwise from the right (90 straight up), positions in twips.
struct PolarGraphSettings
{
    bool NewData = false; // the curves changed since the last repaint
    GraphColour GraphBackColor = RgbColour(255, 255, 255);
    GraphColour BackColor = RgbColour(255, 255, 255);
    std::int16_t GridStyle = 2; // 0 none, 1 spokes and 6-unit rings, 2 also 1-unit rings, 3 spokes only
    float RMin = 50;            // level at the centre
    float RMax = 100;           // level at the rim: RMin + RRange, derived again at every repaint
    float RRange = 50;
    std::int32_t AngleMin = 0;
    std::int32_t AngleRange = 360;
    float AngleMax = 360; // AngleMin + AngleRange, never above 360
    bool AngleVariable = false;
    float PlotRadius = 0; // layout of the last repaint
    float PlotCenterX = 0;
    float PlotCenterY = 0;
    bool ScaleVisible = true;
    GraphColour GridFineColor = RgbColour(170, 170, 170);
    GraphColour GridColor = RgbColour(0, 0, 0);
    bool GradientBackground = false;
    QString UDM = QStringLiteral("dB");
    float CursorAngle = 0;
    float CursorRadius = 0; // the cursor goes by angle only
    GraphColour CursorColor = RgbColour(0, 0, 0);
    std::int32_t MouseX = 0; // last mouse press on the graph
    std::int32_t MouseY = 0;
    QString Title;
    GraphColour TitleColor = RgbColour(170, 170, 170);
    bool TitleVisible = true;
    bool TitleChanged = false; // set by the properties dialog
    QString PrintTitle;
    bool ScaleChanged = false; // set by the properties dialog
    bool FrameChanged = false;
    bool GridChanged = false;
    bool FrameVisible = false; // read by printing
    QString PropertiesFile;    // settings file path without its extension
    bool Transparent = false;
    std::int16_t ReferenceCurve = 0; // 0..3: curve whose maximum is the automatic reference
    float ReferenceLevel = 0;        // level the automatic reference is drawn at
    float AutoReference = 0;         // maximum of the reference curve; found again while 0
    bool EnableCursor = false;
    bool EnableCurvesPermanent = false;
    bool EnableCurvesCaptionChange = false;
    bool EnableCurvesColorChange = false;
    bool EnableGradient = false;
    bool EnableScaleChange = false;
    bool EnableColorsChange = false;
    bool EnableTitleChange = false;
    bool EnableCurvesCopy = false;

    bool operator==(const PolarGraphSettings&) const = default;
};
