#include "editors/drivers/LoudspeakerChecks.h"

#include "engine/Progetto.h"
#include "engine/TypedValueLimits.h"

#include <array>
#include <utility>

namespace {
constexpr float kLargestFrequency = 999999; // Fa's "no roll-off"
constexpr float kLowestFa = 11;
constexpr float kSlopeLimit = 4;
} // namespace

std::optional<int> FirstRefusedField(const LoudspeakerFieldValues& v)
{
    using namespace TypedValueLimits;
    const std::array<std::pair<bool, int>, 12> checks{{
        {v.nameEmpty, ParNome},
        {v.type < 0, ParTipo},
        {v.D <= 0 || v.D > kLargestD, ParD},
        {v.Re < 0 || v.Re > kLargestRe, ParRe},
        {v.Le < 0 || v.Le > kLargestLe, ParLe},
        {v.Fs < kSmallestFs || v.Fs > kLargestFrequency || v.Fs >= v.Fa, ParFs},
        {v.Qts < kSmallestQ || v.Qts > kLargestQ, ParQts},
        {v.Qms <= v.Qts || v.Qms > kLargestQ, ParQms},
        {v.Spl < 60 || v.Spl > 110, ParSpl},
        {v.Fa <= kLowestFa || v.Fa > kLargestFrequency, ParFa},
        {v.Qa < kSmallestQ || v.Qa > kLargestQ, ParQa},
        {v.slope < -kSlopeLimit || v.slope > kSlopeLimit, ParPendenza},
    }};
    for (const auto& [refused, field] : checks)
        if (refused)
            return field;
    return std::nullopt;
}
