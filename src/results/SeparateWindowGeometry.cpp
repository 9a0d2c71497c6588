#include "results/SeparateWindowGeometry.h"

#include <algorithm>

namespace {
constexpr int kBoxLeft = 120;
constexpr int kBoxTop = 480;
constexpr int kMargin = 120;
constexpr int kSmallestPolarSide = 1000;
constexpr int kPixel = 15;
} // namespace

TwipsRect SeparateGraphBoxPlace(int innerWidth, int innerHeight)
{
    return {kBoxLeft, kBoxTop, std::max(0, innerWidth - kBoxLeft - kMargin),
            std::max(0, innerHeight - kBoxTop - kMargin)};
}

namespace {
// The largest size from low to high at which fits holds, to a pixel, where it holds at low and
// what holds at a size holds at every smaller one.
int LargestThatFits(int low, int high, const std::function<bool(int)>& fits)
{
    while (high - low > kPixel) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}
} // namespace

PolarBoxPlaces SeparatePolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference,
                                     const DiagramBoundsAt& diagram, const ToolboxAt& toolbox)
{
    PolarBoxPlaces places = PolarBoxPlace(boxWidth, boxHeight, microphone, reference);
    const auto rect = [](const TwipsRect& r) { return QRectF(r.left, r.top, r.width, r.height); };
    const QRectF frames = rect(places.reference) | rect(places.microphone);
    // What the graph shows of its diagram and toolbox: the parts inside it.
    const auto clear = [&](int width, int height) {
        const QRectF graph(0, 0, width, height);
        const QRectF bounds = diagram(width, height);
        return !bounds.isEmpty() && !(bounds & graph).intersects(frames)
            && !(toolbox(width) & graph).intersects(frames);
    };
    int width = boxWidth;
    int height = boxHeight;
    // A graph that ends above the frames, or left of them, leaves them its diagram and toolbox
    // whole where it shows a diagram. The graph keeps the box's width and is made lower, as little as keeps the
    // diagram clear of the frames; where that shows no diagram, it keeps the box's height and is
    // made narrower.
    if (!diagram(boxWidth, boxHeight).isEmpty() && !clear(boxWidth, boxHeight)) {
        const int above = static_cast<int>(frames.top());
        const int before = static_cast<int>(frames.left());
        if (above >= kSmallestPolarSide && clear(boxWidth, above))
            height = LargestThatFits(above, boxHeight, [&](int h) { return clear(boxWidth, h); });
        else if (before >= kSmallestPolarSide && clear(before, boxHeight))
            width = LargestThatFits(before, boxWidth, [&](int w) { return clear(w, boxHeight); });
    }
    places.graph = {0, 0, std::max(width, kSmallestPolarSide), std::max(height, kSmallestPolarSide)};
    return places;
}
