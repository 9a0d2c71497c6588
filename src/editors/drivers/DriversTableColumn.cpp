/*
 * Ties the rows of the drivers table to the model's parameters and finds the first row whose value
 * breaks a limit or clashes with a related value.
 */
#include "editors/drivers/DriversTableColumn.h"

#include "base/TypedValueLimits.h"
#include "engine/Progetto.h"

namespace {
constexpr std::array<int, DriversTableColumn::Rows> kParameters{ParTipo, ParNome, ParRe, ParLe,  ParFs,       ParQts,
                                                                ParQms,  ParFa,   ParQa, ParSpl, ParPendenza, ParD};
} // namespace

// A row outside 0 to 11 makes at() throw; a negative one becomes a huge index.
int DriversTableParameter(int row) { return kParameters.at(static_cast<std::size_t>(row)); }

std::optional<int> FirstRefusedRow(const DriversTableColumn& column)
{
    using namespace TypedValueLimits;
    const auto& n = column.numbers;
    const float re = n[2], le = n[3], fs = n[4], qts = n[5], qms = n[6], fa = n[7], qa = n[8], spl = n[9],
                slope = n[10], d = n[11];
    // The elements stand in row order, so an index is the row to report. With Fs 500 and Fa 400
    // rows 4 and 7 are both refused and row 4 is returned. Qms equal to Qts is refused on row 6.
    const std::array<bool, DriversTableColumn::Rows> refused{
        false,
        column.nameEmpty,
        !kRe.Holds(re),
        !kLe.Holds(le),
        !kDriverFrequency.Holds(fs) || fs >= fa,
        !kQ.Holds(qts),
        qms <= qts || !kQ.Holds(qms),
        fa <= fs || !kDriverFrequency.Holds(fa),
        !kQ.Holds(qa),
        !kSensitivity.Holds(spl),
        !kResponseSlope.Holds(slope),
        d == 0 || !kDiameter.Holds(d),
    };
    for (int row = 1; row < DriversTableColumn::Rows; ++row)
        if (refused[static_cast<std::size_t>(row)])
            return row;
    return std::nullopt;
}
