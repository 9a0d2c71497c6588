#include "widgets/SpreadAlongLine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::vector<int> SpreadAlongLine(const std::vector<LineSpan>& wanted, int gap, int first, int last)
{
    // Measured from where it would stand if all were packed from zero, each control wants a shift;
    // the shifts must not fall from one control to the next. The nearest such shifts pool each run
    // that falls into its mean (least squares under an order).
    struct Pool
    {
        double sum;
        int count;
        double Mean() const { return sum / count; }
    };
    std::vector<int> packed(wanted.size());
    int end = 0;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        packed[i] = end;
        end += wanted[i].length + gap;
    }
    std::vector<Pool> pools;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        pools.push_back({static_cast<double>(wanted[i].start - packed[i]), 1});
        while (pools.size() > 1 && pools[pools.size() - 2].Mean() > pools.back().Mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    const int highest = wanted.empty() ? first : last - (end - gap); // the last one ends at `last`
    std::vector<int> starts;
    starts.reserve(wanted.size());
    for (const Pool& pool : pools) {
        const long shift = std::max<long>(first, std::min<long>(std::lround(pool.Mean()), highest));
        for (int k = 0; k < pool.count; ++k)
            starts.push_back(static_cast<int>(shift) + packed[starts.size()]);
    }
    return starts;
}
