#include "base/ParallelFor.h"

#include <gtest/gtest.h>

#include <vector>

// Every item is worked once, by exactly one slice, however the items are cut.
TEST(ParallelFor, EveryItemIsWorkedOnce)
{
    struct Case
    {
        int count, parts;
    } cases[] = {{0, 4}, {1, 8}, {7, 3}, {7, 16}, {1000, 1}, {1000, 8}, {1001, 64}};
    for (const Case& c : cases) {
        std::vector<int> worked(static_cast<std::size_t>(c.count), 0);
        ParallelFor(c.count, c.parts, [&](int first, int end) {
            for (int i = first; i < end; ++i)
                ++worked[static_cast<std::size_t>(i)];
        });
        EXPECT_EQ(std::vector<int>(worked.size(), 1), worked) << c.count << " items in " << c.parts << " parts";
    }
}
