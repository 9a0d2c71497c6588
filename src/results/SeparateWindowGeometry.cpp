#include "results/SeparateWindowGeometry.h"

#include <algorithm>

namespace {
constexpr int kBoxLeft = 120;
constexpr int kBoxTop = 480;
constexpr int kMargin = 120;
constexpr int kSmallestPolarSide = 1000;
constexpr int kFrameGap = 60;
} // namespace

TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight)
{
    return {kBoxLeft, kBoxTop, std::max(0, innerWidth - kBoxLeft - kMargin),
            std::max(0, innerHeight - kBoxTop - kMargin)};
}

PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference,
                                     const PlotRadiusAt& plotRadius)
{
    PolarBoxPlaces places = PolarBoxPlace(boxWidth, boxHeight, microphone, reference);
    const int frameLeft = std::min(places.reference.left, places.microphone.left);
    const int frameTop = std::min(places.reference.top, places.microphone.top);
    const TwipsSize beside{frameLeft - kFrameGap, boxHeight};
    const TwipsSize above{boxWidth, frameTop - kFrameGap};
    const auto radius = [&plotRadius](TwipsSize size) {
        return size.width > 0 && size.height > 0 ? plotRadius(size.width, size.height) : 0.0;
    };
    const double besideRadius = radius(beside);
    const double aboveRadius = radius(above);
    TwipsSize graph{boxWidth, boxHeight};
    if (besideRadius > 0 || aboveRadius > 0)
        graph = besideRadius >= aboveRadius ? beside : above;
    places.graph = {0, 0, std::max(graph.width, kSmallestPolarSide), std::max(graph.height, kSmallestPolarSide)};
    return places;
}
