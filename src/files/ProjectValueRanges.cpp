#include "files/ProjectValueRanges.h"

#include <limits>

namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();
constexpr double kLargestSingle = std::numeric_limits<float>::max();
constexpr ValueRange kFinite{-kLargestDouble, kLargestDouble};

// A range whose ends are single-precision numbers, so that a value at an end, written and read
// back in single precision, stays inside it.
constexpr ValueRange SingleRange(double end, double tiniest = 0)
{
    const double single = static_cast<float>(end);
    return {-single, single, tiniest};
}
constexpr ValueRange kFiniteSingle{-kLargestSingle, kLargestSingle};

// Each range below is where every curve stays finite and no computation step fails (the test of
// the ranges computes a project at both ends of each), with a wide margin where the steps allow.
// Lengths in cm: the geometry squares and sums them in single precision.
constexpr ValueRange kLength = SingleRange(1e15);
// Degrees: the direction tables take angles as 16-bit whole degrees.
constexpr ValueRange kAngle{-32000, 32000};
// Values the computation only adds, scales or takes the logarithm of.
constexpr ValueRange kLarge = SingleRange(1e30);
// A driver's parameters: the synthesis squares and multiplies them with the grid's frequencies.
constexpr double kDriverLargest = 1e12;
constexpr ValueRange kDriverValue = SingleRange(kDriverLargest);
// A frequency the synthesis divides the grid's by: 0 (or below) means none.
constexpr ValueRange kDriverFrequency = SingleRange(kDriverLargest, 1e-3);
// A Q the synthesis divides by: 0 means none.
constexpr ValueRange kDriverQ = SingleRange(kDriverLargest, 1e-9);
// The exponent of the floor's loss, which grows with the frequency to this power.
constexpr ValueRange kFloorAbsorption{-10, 10};

constexpr RangedValue kRangedValues[] = {
    {ValueArray::General, GenFrequenzaRiferimento, kLarge},
    {ValueArray::System, SisAltezzaTweeter, kLength},
    {ValueArray::System, SisAltezzaAscolto, kLength},
    {ValueArray::System, SisDistanzaAscolto, kLength},
    {ValueArray::System, SisVolumeAmbiente, kLarge},
    {ValueArray::System, SisAssorbimentoAmbiente, kLarge},
    {ValueArray::System, SisAssorbimentoPavimento, kFloorAbsorption},
    {ValueArray::System, SisAngoloVerticale, kAngle},
    {ValueArray::System, SisAngoloOrizzontale, kAngle},
    {ValueArray::System, SisDistanzaAscoltoGrafico, kLength},
    {ValueArray::System, SisDistanzaPareteLaterale, kLength},
    {ValueArray::Way, ViaFtPA, kFiniteSingle},
    {ValueArray::Way, ViaFtPB, kFiniteSingle},
    {ValueArray::Way, ViaAmpiezzaPicco, kFiniteSingle},
    {ValueArray::Driver, ParD, kDriverValue},
    {ValueArray::Driver, ParFs, kDriverFrequency},
    {ValueArray::Driver, ParRe, kDriverValue},
    {ValueArray::Driver, ParQts, kDriverQ},
    {ValueArray::Driver, ParQms, kDriverValue},
    {ValueArray::Driver, ParSpl, kDriverValue},
    {ValueArray::Driver, ParLe, kDriverValue},
    {ValueArray::Driver, ParQa, kDriverQ},
    {ValueArray::Driver, ParFa, kDriverFrequency},
    {ValueArray::Driver, ParPendenza, kDriverValue},
};

bool IsNumber(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Integer16:
    case Variant::Kind::Integer32:
    case Variant::Kind::Single:
    case Variant::Kind::Double:
        return true;
    default:
        return false;
    }
}

bool IsCompensationValue(ValueArray array, int index)
{
    return array == ValueArray::Way && index >= ViaZobelR && index <= ViaZobelC;
}

const RangedValue* Ranged(ValueArray array, int index)
{
    for (const RangedValue& ranged : kRangedValues)
        if (ranged.array == array && ranged.index == index)
            return &ranged;
    return nullptr;
}

} // namespace

std::span<const RangedValue> RangedValues() { return kRangedValues; }

ValueRange FileValueRange(ValueArray array, int index)
{
    const RangedValue* ranged = Ranged(array, index);
    return ranged ? ranged->range : kFinite;
}

bool FileValueAccepted(ValueArray array, int index, const Variant& value)
{
    if (IsCompensationValue(array, index))
        return true;
    // The computation reads these in single precision.
    if (const RangedValue* ranged = Ranged(array, index))
        return ranged->range.Holds(value.ToSingle());
    return !IsNumber(value) || std::isfinite(value.ToDouble());
}

bool DriverParametersAccepted(const VariantArray& parameters)
{
    // As the compensation computes it, in single precision.
    auto positive = [&](int index) { return parameters(index).ToSingle() > 0.0f; };
    const bool computed = positive(ParRe) && positive(ParFs) && positive(ParQts) && positive(ParQms);
    return !computed || parameters(ParQms).ToSingle() > parameters(ParQts).ToSingle();
}

ValueRange GeometryRange(int index)
{
    switch (index) {
    case GeoDistanza:
    case GeoOffsetVerticale:
    case GeoOffsetProfondita:
    case GeoDistanzaRiflessione:
        return kLength;
    case GeoAngoloVerticale:
    case GeoAngoloOrizzontale:
    case GeoAngoloRiflessione:
    case GeoAngoloOrizzontaleRiflessione:
        return kAngle;
    default:
        return kFiniteSingle;
    }
}

ValueRange CellValueRange() { return kFiniteSingle; }

ValueRange CurveValueRange(int) { return kFiniteSingle; }
