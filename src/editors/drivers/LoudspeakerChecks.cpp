/*
 * Runs the typed values past a fixed list of checks and hands back the field of the first one that
 * fails.
 */
#include "editors/drivers/LoudspeakerChecks.h"

#include "base/TypedValueLimits.h"
#include "engine/Progetto.h"

#include <array>
#include <utility>

namespace {
constexpr float kLowestFa = 11; // Hz: Fa must lie above it
} // namespace

std::optional<int> FirstRefusedField(const LoudspeakerFieldValues& v)
{
    using namespace TypedValueLimits;
    // All twelve conditions are worked out first, so their order here decides which field is
    // named: with Fs 50 and Fa 40, the earlier checks passing, the answer is ParFs.
    const std::array<std::pair<bool, int>, 12> checks{{
        {v.nameEmpty, ParNome},
        {v.type < 0, ParTipo},
        {v.D <= 0 || !kDiameter.Holds(v.D), ParD},
        {!kRe.Holds(v.Re), ParRe},
        {!kLe.Holds(v.Le), ParLe},
        {!kDriverFrequency.Holds(v.Fs) || v.Fs >= v.Fa, ParFs},
        {!kQ.Holds(v.Qts), ParQts},
        {v.Qms <= v.Qts || !kQ.Holds(v.Qms), ParQms},
        {!kSensitivity.Holds(v.Spl), ParSpl},
        {v.Fa <= kLowestFa || !kDriverFrequency.Holds(v.Fa), ParFa},
        {!kQ.Holds(v.Qa), ParQa},
        {!kResponseSlope.Holds(v.slope), ParPendenza},
    }};
    for (const auto& [refused, field] : checks)
        if (refused)
            return field;
    return std::nullopt;
}
