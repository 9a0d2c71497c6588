#include "editors/drivers/DriversTableColumn.h"

#include "engine/Progetto.h"
#include "engine/TypedValueLimits.h"

#include <cmath>

namespace {
constexpr std::array<int, DriversTableColumn::Rows> kParameters{ParTipo, ParNome, ParRe, ParLe,  ParFs,       ParQts,
                                                                ParQms,  ParFa,   ParQa, ParSpl, ParPendenza, ParD};

constexpr float kHighestFrequency = 999999;
} // namespace

int DriversTableParameter(int row) { return kParameters.at(static_cast<std::size_t>(row)); }

std::optional<int> FirstRefusedRow(const DriversTableColumn& column)
{
    using namespace TypedValueLimits;
    const auto& n = column.numbers;
    const float re = n[2], le = n[3], fs = n[4], qts = n[5], qms = n[6], fa = n[7], qa = n[8], spl = n[9],
                slope = n[10], d = n[11];
    const std::array<bool, DriversTableColumn::Rows> refused{
        false,
        column.nameEmpty,
        re < 0 || re > kLargestRe,
        le < 0 || le > kLargestLe,
        fs < kSmallestFs || fs > kHighestFrequency || fs >= fa,
        qts < kSmallestQ || qts > kLargestQ,
        qms <= qts || qms > kLargestQ,
        fa <= fs || fa > kHighestFrequency,
        qa < kSmallestQ || qa > kLargestQ,
        spl < 60 || spl > 110,
        slope < -4 || slope > 4,
        d == 0 || !(std::fabs(d) <= kLargestD),
    };
    for (int row = 1; row < DriversTableColumn::Rows; ++row)
        if (refused[static_cast<std::size_t>(row)])
            return row;
    return std::nullopt;
}
