#pragma once
#include "graphs/common/GraphColour.h"

#include <QString>

#include <cstdint>

// The look of one Bode graph as its properties dialog shows it. The dialog edits a copy and hands it
// back whole on OK; printing and picture export borrow it the same way and put the old one back.
// What the dialog lets the user change is not part of the look: each of those switches has its own
// property on the store.
struct BodeAppearance
{
    std::int32_t GridStyle = 2; // 0 no grid, 1 major lines, 2 major and fine lines
    bool BorderVisible = true;
    bool TitleVisible = true;
    bool ScaleVisible = true;
    bool GradientBackground = false;
    QString Title;
    GraphColour BackColor = RgbColour(255, 255, 255);
    GraphColour GraphBackColor = RgbColour(255, 255, 255);
    GraphColour GridFineColor = RgbColour(170, 170, 170);
    GraphColour GridColor = RgbColour(0, 0, 0);
    GraphColour TitleColor = RgbColour(170, 170, 170);
    std::int32_t Smoothing = 0; // 0 none; 1, 3, 6: blocks of 1/1, 1/3, 1/6 octave
};
