#pragma once
#include "base/RoundEven.h"

#include <cmath>

inline constexpr double kTwipsPerInch = 1440.0;

// Graph geometry is kept in twips (1/1440 inch); the screen maps them to pixels with its twips
// per pixel, separately in x and y (15 at 96 dots per inch). Every conversion goes through here.
struct TwipsScale
{
    double TwipsPerPixelX = 15.0;
    double TwipsPerPixelY = 15.0;

    bool operator==(const TwipsScale&) const = default;

    static TwipsScale FromDpi(double dpiX, double dpiY) { return {kTwipsPerInch / dpiX, kTwipsPerInch / dpiY}; }

    double ToPixelsX(double twips) const { return twips / TwipsPerPixelX; }
    double ToPixelsY(double twips) const { return twips / TwipsPerPixelY; }
    double ToTwipsX(double pixels) const { return pixels * TwipsPerPixelX; }
    double ToTwipsY(double pixels) const { return pixels * TwipsPerPixelY; }
    int RoundToPixelsX(double twips) const { return RoundEven(ToPixelsX(twips)); }
    int RoundToPixelsY(double twips) const { return RoundEven(ToPixelsY(twips)); }
    int RoundToTwipsX(double pixels) const { return RoundEven(ToTwipsX(pixels)); }
    int RoundToTwipsY(double pixels) const { return RoundEven(ToTwipsY(pixels)); }
};

// The scale the windows' tables of positions and sizes are written in: 15 twips to the pixel, as
// on a screen of 96 dots per inch.
inline constexpr TwipsScale kTwips{};
