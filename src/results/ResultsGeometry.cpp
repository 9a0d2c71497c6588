#include "results/ResultsGeometry.h"

namespace {

constexpr int kPanelMinimum = 2000;
constexpr int kResponseGraphMinimum = 200;
constexpr int kPolarThreshold = 3000;
constexpr int kPolarSmall = 2000;
constexpr int kBadgeTop = 28;

int AtLeast(int value, int minimum) { return value <= minimum ? minimum : value; }

} // namespace

std::array<int, 6> ListeningRowLefts(const std::array<int, 6>& widths)
{
    // Label to its box 30, box to the next label 120, except the wide gap before the horizontal
    // angle.
    constexpr std::array<int, 6> gaps{0, 30, 120, 30, 330, 30};
    std::array<int, 6> lefts{};
    lefts[0] = 60;
    for (std::size_t i = 1; i < lefts.size(); ++i)
        lefts[i] = lefts[i - 1] + widths[i - 1] + gaps[i];
    return lefts;
}

std::optional<std::array<int, 8>> SwitchStripLefts(int windowWidth, const std::array<int, 8>& widths, int refreshRight)
{
    int sum = 0;
    for (int w : widths)
        sum += w;
    const int room = windowWidth - (sum + 660);
    if (room < refreshRight + 120)
        return std::nullopt;
    std::array<int, 8> lefts{};
    int edge = windowWidth;
    for (int i = 7; i >= 0; --i) {
        // A label stands 120 twips from what follows it, a box 30 twips before its label.
        const bool label = i % 2 == 1;
        const int gap = label ? 120 : 30;
        lefts[static_cast<std::size_t>(i)] = edge - widths[static_cast<std::size_t>(i)] - gap;
        edge = lefts[static_cast<std::size_t>(i)];
    }
    return lefts;
}

TwipsRect PanelPlace(int left, int tabTop, bool tabShown, int windowWidth, int windowHeight)
{
    const int top = tabShown ? 855 : tabTop;
    return {left, top, AtLeast(windowWidth - left - 120, kPanelMinimum),
            AtLeast(windowHeight - top - 120, kPanelMinimum)};
}

TwipsSize PanelContentSize(int panelWidth, int panelHeight)
{
    // Never larger than the panel: its picture boxes stand whole in it, their 120-twip margins
    // kept, however small the window (a panel is never below 2000 a side, so they stay positive).
    return {panelWidth - 240, panelHeight - 240};
}

ResponseAndImpedance SplitResponseAndImpedance(TwipsSize content, int rowHeight)
{
    const int half = (content.height - rowHeight) / 2;
    return {{120, 120, content.width, rowHeight + half}, {120, 120 + rowHeight + half, content.width, half}};
}

TwipsRect ResponseGraphPlace(int boxWidth, int boxHeight, int rowHeight)
{
    const int height = boxHeight - rowHeight;
    return {0, rowHeight, boxWidth, height < kResponseGraphMinimum ? kResponseGraphMinimum : height};
}

ScaleGroupPlaces ScaleGroupPlace(int boxWidth, int fieldsRight, const TwipsRect& caption, const TwipsRect& wide,
                                 const TwipsRect& fine)
{
    ScaleGroupPlaces places{caption, wide, fine};
    const int groupWidth = fine.width + 15 + 60 + wide.width + 60 + caption.width + 60;
    if (boxWidth - groupWidth >= fieldsRight) {
        places.fine = {boxWidth - fine.width - 15, kBadgeTop, fine.width, fine.height};
        places.wide = {places.fine.left - wide.width - 60, kBadgeTop, wide.width, wide.height};
    } else {
        places.wide = {fieldsRight + caption.width + 60, kBadgeTop, wide.width, wide.height};
        places.fine = {places.wide.left + wide.width + 60, fine.top, fine.width, fine.height};
    }
    const int captionLeft = boxWidth - groupWidth >= fieldsRight ? places.wide.left - caption.width - 60 : fieldsRight;
    places.caption = {captionLeft, places.wide.top + (places.wide.height - caption.height) / 2, caption.width,
                      caption.height};
    return places;
}

ListeningRowPlaces ListeningRowPlace(int boxWidth, const std::array<int, 6>& widths, int rowHeight,
                                     const TwipsRect& caption, const TwipsRect& wide, const TwipsRect& fine)
{
    ListeningRowPlaces places;
    const std::array<int, 6> lefts = ListeningRowLefts(widths);
    for (std::size_t i = 0; i < lefts.size(); ++i)
        places.row[i] = {lefts[i], 0};
    if (lefts[5] + widths[5] > boxWidth) {
        // The pairs flow: each after the one before it with the designed gap, or at the start of
        // the next line when it would run past the edge.
        int line = 0;
        int right = 0; // of the last box on the line; 0 while the line is empty
        for (std::size_t pair = 0; pair < 3; ++pair) {
            const std::size_t label = 2 * pair;
            const int gap = lefts[label] - (label == 0 ? 0 : lefts[label - 1] + widths[label - 1]);
            const int width = lefts[label + 1] + widths[label + 1] - lefts[label];
            int left = right == 0 ? lefts[0] : right + gap;
            if (right != 0 && left + width > boxWidth) {
                ++line;
                left = lefts[0];
            }
            places.row[label] = {left, line};
            places.row[label + 1] = {left + lefts[label + 1] - lefts[label], line};
            right = left + width;
        }
    }
    int line = places.row[5].line;
    const int fieldsRight = places.row[5].left + widths[5] + 60;
    ScaleGroupPlaces group = ScaleGroupPlace(boxWidth, fieldsRight, caption, wide, fine);
    const bool followsOnFirstLine = line == 0 && group.caption.left == fieldsRight;
    if (group.fine.left + group.fine.width > boxWidth) {
        ++line;
        group = ScaleGroupPlace(boxWidth, lefts[0], caption, wide, fine);
    }
    // On a line below the first the whole group moves down with its line; on the first line a
    // group that follows the fields keeps the fine badge's top, as designed, unless it was lower.
    const int down = line * rowHeight;
    if (down > 0 || !followsOnFirstLine || group.fine.top >= rowHeight)
        group.fine.top = kBadgeTop;
    group.caption.top += down;
    group.wide.top += down;
    group.fine.top += down;
    places.group = group;
    places.lines = line + 1;
    return places;
}

PolarBoxPlaces PolarBoxPlace(int boxWidth, int boxHeight, TwipsSize microphone, TwipsSize reference)
{
    const auto side = [](int s) { return s < kPolarThreshold ? kPolarSmall : s; };
    PolarBoxPlaces places;
    places.graph = {0, 0, side(boxWidth), side(boxHeight)};
    places.reference = {boxWidth - reference.width - 60, boxHeight - reference.height - 60, reference.width,
                        reference.height};
    places.microphone = {boxWidth - reference.width - 60, places.reference.top - microphone.height - 60,
                         microphone.width, microphone.height};
    return places;
}
