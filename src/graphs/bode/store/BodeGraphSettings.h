#pragma once
#include "graphs/bode/store/BodeAppearance.h"
#include "graphs/common/GraphColour.h"

#include <QString>

#include <array>
#include <cstdint>

// The instance settings of one Bode graph, in one record that printing and the settings file
// copy as a whole (where a graph lays its plot out is its view's: BodeView). The record starts
// with the appearance, so that the look the properties dialog edits is one slice of it while
// everything else still reads each field by its own name.
struct BodeGraphSettings : BodeAppearance
{
    float PenDown = 20; // Hz where the curves start and stop
    float PenUp = 20000;
    int PenDownIndex = 100; // first and last grid point drawn
    int PenUpIndex = 400;
    float xMin = 20;  // start of the frequency axis, Hz: 2, 20 or 200
    float xRange = 3; // width of the frequency axis in decades: 1, 2 or 3
    GraphColour CursorColor = 0;
    GraphColour RangeColor = 0;
    std::int16_t GridWidth = 1;
    std::int16_t FineGridWidth = 1;
    bool EnableCursor = false;
    bool RangeEnabled = false;
    float CursorX = 250; // grid point of the cursor
    float CursorY = 0;
    QString PrintTitle;
    std::array<std::int16_t, 4> ScaleCurve{-1, -1, -1, -1}; // curve shown in each scale slot
    QString xAxisCaption;                                   // persisted, never drawn
    QString PropertiesFile;                                 // settings file without its ".prs"; empty: none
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
