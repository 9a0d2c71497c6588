#include "editors/drivers/LoudspeakerChecks.h"

#include "engine/Progetto.h"

#include <array>
#include <utility>

namespace {
constexpr float kLargestFrequency = 999999; // Fa's "no roll-off"
constexpr float kLargestDiameter = 36000;
constexpr float kLowestFa = 11;
constexpr float kSlopeLimit = 4;
} // namespace

std::optional<int> FirstRefusedField(const LoudspeakerFieldValues& v)
{
    const std::array<std::pair<bool, int>, 12> checks{{
        {v.nameEmpty, ParNome},
        {v.type < 0, ParTipo},
        {v.D <= 0 || v.D > kLargestDiameter, ParD},
        {v.Re < 0, ParRe},
        {v.Le < 0, ParLe},
        {v.Fs <= 0 || v.Fs > kLargestFrequency || v.Fs >= v.Fa, ParFs},
        {v.Qts <= 0, ParQts},
        {v.Qms <= v.Qts, ParQms},
        {v.Spl < 60 || v.Spl > 110, ParSpl},
        {v.Fa <= kLowestFa || v.Fa > kLargestFrequency, ParFa},
        {v.Qa <= 0, ParQa},
        {v.slope < -kSlopeLimit || v.slope > kSlopeLimit, ParPendenza},
    }};
    for (const auto& [refused, field] : checks)
        if (refused)
            return field;
    return std::nullopt;
}
