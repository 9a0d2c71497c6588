#include "graphs/bode/HistoryRest.h"

#include <gtest/gtest.h>

// A drag's sizes a frame apart keep the short rest; sizes that come slower (a busy machine, a
// slow tool) make the graph wait twice their gap, so that it draws its traces exactly only once
// the drag has stopped; a gap longer than a drag's is a new start.
TEST(HistoryRest, WaitsTwiceTheGapOfASlowDragAndShortAfterAFastOneOrANewStart)
{
    const struct
    {
        long long gapMs;
        int restMs;
    } cases[] = {{-1, 120}, {0, 120}, {16, 120}, {60, 120}, {150, 300}, {250, 500}, {251, 120}, {5000, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(HistoryRestMs(c.gapMs), c.restMs) << "gap " << c.gapMs;
}
