#pragma once
#include "graphs/bode/store/FrequencyGrid.h"
#include "graphs/common/GraphColour.h"

#include <QString>

#include <array>
#include <cstdint>

// One curve of a Bode graph: its 501 values on the frequency grid, its value scale and its look.
// History traces are copies of this record.
struct BodeCurve
{
    float ScaleOrigin = 0; // row (twips) of the top of the value scale
    float ScaleFactor = 0; // twips per value unit
    GraphColour Color = 0;
    std::int16_t Style = 0; // line style: kept and persisted; curves are drawn solid whatever it holds
    bool Enabled = false;   // holds data: only enabled curves are scaled, drawn and read out
    bool Autoscale = false;
    bool Visible = false;
    bool Permanent = false;     // leaves history traces
    std::int16_t ScaleMode = 0; // 0 = linear, the only mode drawn
    float YRange = 0;           // span of the value scale
    float YMin = 0;             // value on the bottom edge of the plot
    float YMinStep = 0;         // step of the fine horizontal grid lines
    float YMaxStep = 0;         // step of the major grid lines and of the scale labels
    QString UDM;                // unit shown above the scale
    QString Caption;
    std::int16_t Width = 0; // pen width in pixels
    bool Smoothed = false;
    bool PenUp = false; // stored and persisted switches
    bool PenDown = false;
    bool EnableScale = false;
    bool EnableSmoothing = false;
    bool EnablePenUp = false;
    bool EnablePenDown = false;
    std::array<float, FrequencyGrid::PointCount> Values{};

    float Top() const { return YMin + YRange; }
};
