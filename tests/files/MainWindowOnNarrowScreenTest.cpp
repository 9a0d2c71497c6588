#include "files/MainWindowOnNarrowScreen.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The start places in twips on the whole screen, a screen change in pixels on the screen's work
// area, which a panel may move off the screen's corner: both take the one rule.
TEST(MainWindowOnNarrowScreen, InsetsTheAreaBy3PixelsOnAScreenOfAtMost1024)
{
    struct Case
    {
        const char* name;
        double screenWidth;
        QRectF area;
        QSizeF pixel;
        std::optional<QRectF> place;
    };
    const Case cases[] = {
        {"pixels, a work area below a 24-pixel panel", 1024, {0, 24, 1024, 744}, {1, 1}, QRectF(3, 27, 1018, 738)},
        {"twips at 12 a pixel", 800 * 12, {0, 0, 800 * 12, 600 * 12}, {12, 12}, QRectF(36, 36, 9528, 7128)},
        {"one pixel wider", 1025, {0, 0, 1025, 768}, {1, 1}, std::nullopt},
        {"one pixel wider in twips", 1025 * 15, {0, 0, 1025 * 15, 768 * 15}, {15, 15}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QRectF> place = MainWindowOnNarrowScreen(c.screenWidth, c.area, c.pixel);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.name;
        if (place)
            EXPECT_EQ(*place, *c.place) << c.name;
    }
}

} // namespace
