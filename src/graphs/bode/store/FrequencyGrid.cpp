#include "graphs/bode/store/FrequencyGrid.h"

#include <cmath>

namespace FrequencyGrid {
Table BuildFrequencyTable()
{
    // The number of decades is computed with this rounded value of ln 10, as stored curves and
    // settings were made with it.
    const double decades = std::log(200000.0 / 2.0) / 2.302585093;
    const double ratio = std::pow(10.0, decades / LastPoint);
    Table table{};
    double accumulator = 2.0;
    table[0] = 2.0f;
    for (int i = 1; i < PointCount; ++i) {
        accumulator *= ratio;
        table[i] = static_cast<float>(accumulator);
    }
    return table;
}

const Table& Frequencies()
{
    static const Table table = BuildFrequencyTable();
    return table;
}
}
