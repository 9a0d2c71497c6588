/*
 * Checks how SpreadAlongLine places spans along a bounded line, one table row per situation, each
 * run with a gap of 4 between neighbours.
 */
#include "widgets/SpreadAlongLine.h"

#include <gtest/gtest.h>

namespace {

TEST(SpreadAlongLine, MovesControlsThatComeTooCloseApartAsLittleAsTheLineAllows)
{
    struct Case
    {
        const char* what;
        std::vector<LineSpan> wanted;
        int first;
        int last;
        std::vector<int> starts;
    };
    // For {10, 20} and {24, 20} the second may begin no earlier than 10 + 20 + 4 = 34, ten past
    // its wish, so each gives way by five: 5 and 29.
    const Case cases[] = {
        {"apart already: each where it wants", {{10, 20}, {40, 20}, {90, 10}}, 0, 200, {10, 40, 90}},
        {"two overlapping: both move, by half each", {{10, 20}, {24, 20}}, 0, 200, {5, 29}},
        {"a run of three moves as one", {{30, 20}, {40, 20}, {60, 20}}, 0, 200, {19, 43, 67}},
        {"the group meets the line's start", {{0, 20}, {6, 20}}, 2, 200, {2, 26}},
        {"the group meets the line's end", {{160, 20}, {170, 20}}, 0, 190, {146, 170}},
        {"far apart groups stay apart", {{0, 10}, {5, 10}, {100, 10}, {104, 10}}, 0, 200, {0, 14, 95, 109}},
        {"no room: from the start on", {{0, 50}, {10, 50}}, 5, 60, {5, 59}},
        {"none", {}, 0, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadAlongLine(c.wanted, 4, c.first, c.last), c.starts) << c.what;
}

} // namespace
