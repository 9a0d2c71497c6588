#pragma once
#include "graphs/common/GraphColour.h"

#include <QString>
#include <array>
#include <cstdint>

// The instance settings of one Bode graph, in one record that printing and the settings file
// copy as a whole. Positions are twips; the plot rectangle is 32-bit so large screens fit.
struct BodeGraphSettings
{
    bool CaptureHistory = false; // the next redraw copies the drawn permanent curves into the ring
    std::int32_t GraphX1 = 0;    // plot rectangle: left, right, top, bottom
    std::int32_t GraphX2 = 0;
    std::int32_t GraphY1 = 0;
    std::int32_t GraphY2 = 0;
    float PenDown = 20;          // Hz where the curves start and stop
    float PenUp = 20000;
    int PenDownIndex = 100;      // first and last grid point drawn
    int PenUpIndex = 400;
    float xMin = 20;             // start of the frequency axis, Hz: 2, 20 or 200
    float xRange = 3;            // width of the frequency axis in decades: 1, 2 or 3
    GraphColour BackColor = RgbColour(255, 255, 255);
    GraphColour GraphBackColor = RgbColour(255, 255, 255);
    GraphColour GridColor = RgbColour(0, 0, 0);
    GraphColour GridFineColor = RgbColour(170, 170, 170);
    GraphColour TitleColor = RgbColour(170, 170, 170);
    GraphColour CursorColor = 0;
    GraphColour RangeColor = 0;
    std::int16_t GridWidth = 1;
    std::int16_t FineGridWidth = 1;
    std::int32_t GridStyle = 2;  // 0 no grid, 1 major lines, 2 major and fine lines
    bool BorderVisible = true;
    bool ScaleVisible = true;
    bool TitleVisible = true;
    bool GradientBackground = false;
    bool EnableCursor = false;
    bool RangeEnabled = false;
    float CursorX = 250;         // grid point of the cursor
    float CursorY = 0;
    QString Title;
    QString PrintTitle;
    std::array<std::int16_t, 4> ScaleCurve{-1, -1, -1, -1}; // curve shown in each scale slot
    std::int32_t Smoothing = 0;  // 0 none; 1, 3, 6: blocks of 1/1, 1/3, 1/6 octave
    QString xAxisCaption;        // persisted, never drawn
    QString PropertiesFile;      // settings file without its ".prs"; empty: none
    bool Transparent = false;
    bool ToolBox = true;

    // What the properties dialog lets the user change.
    bool EnableSmoothing = false;
    bool EnableGradient = false;
    bool EnableCurvesPermanent = false;
    bool EnableCurvesCaptionChange = false;
    bool EnableCurvesColorChange = false;
    bool EnablePenUp = false;
    bool EnablePenDown = false;
    bool EnableScaleChange = false;
    bool EnableColorsChange = false;
    bool EnableTitleChange = false;
};
