#include "results/SeparateWindowGeometry.h"

#include <algorithm>

namespace {
constexpr int kBoxLeft = 120;
constexpr int kBoxTop = 480;
constexpr int kMargin = 120;
constexpr int kSmallestPolarSide = 1000;
} // namespace

TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight)
{
    return {kBoxLeft, kBoxTop, std::max(0, innerWidth - kBoxLeft - kMargin),
            std::max(0, innerHeight - kBoxTop - kMargin)};
}

PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference)
{
    PolarBoxPlaces places = PolarBoxPlace(boxWidth, boxHeight, microphone, reference);
    places.graph = {0, 0, std::max(boxWidth, kSmallestPolarSide), std::max(boxHeight, kSmallestPolarSide)};
    return places;
}
