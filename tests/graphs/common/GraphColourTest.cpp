/*
 * Pins the arithmetic of packed graph colours, which hold red in the lowest byte: lightening,
 * darkening and splitting into bytes. Results are compared exactly, so a change of rounding, limit
 * or byte order shows here.
 */
#include "graphs/common/GraphColour.h"

#include <gtest/gtest.h>

TEST(GraphColour, AdjustBrightnessLightensAndDarkensOnDifferentScales)
{
    struct Case
    {
        GraphColour colour;
        int percent;
        GraphColour expected;
    };
    // Lightening adds 128 * percent / 100 to each channel, up to 255; darkening subtracts the
    // percent itself, down to 0. So 50 takes red from 128 to 192, and -50 takes it to 78.
    const Case cases[] = {
        {128, 50, RgbColour(192, 64, 64)}, // the Long 4,210,880
        {128, -50, RgbColour(78, 0, 0)},
        {128, 100, RgbColour(255, 128, 128)},
        {128, 150, RgbColour(255, 128, 128)}, // percent limited to 100
        {RgbColour(10, 200, 30), -100, RgbColour(0, 100, 0)},
        {RgbColour(10, 200, 30), 0, RgbColour(10, 200, 30)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustBrightness(c.colour, c.percent), c.expected) << c.colour << " by " << c.percent;
    EXPECT_EQ(AdjustBrightness(128, 50), 4210880);
}

TEST(GraphColour, HistoryFadeStepsFallFrom128ToSix)
{
    // The fade of the history traces lightens by 5 x counter percent: 100, 95, ... 5.
    const int expectedSteps[] = {128, 122, 115, 109, 102, 96, 90, 83, 77, 70, 64, 58, 51, 45, 38, 32, 26, 19, 13, 6};
    // From black, each channel is 1.28 * percent rounded to the nearest: 95 gives 121.6, so 122,
    // and 5 gives 6.4, so 6.
    for (int k = 0; k < 20; ++k) {
        const int percent = 100 - 5 * k;
        EXPECT_EQ(AdjustBrightness(0, percent), RgbColour(expectedSteps[k], expectedSteps[k], expectedSteps[k]))
            << percent << " percent";
    }
}

TEST(GraphColour, ColorToBytesSplitsInMemoryOrder)
{
    const auto bytes = ColorToBytes(static_cast<GraphColour>(0x01332211));
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x33);
    EXPECT_EQ(bytes[3], 0x01);
}
