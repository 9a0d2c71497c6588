/*
 * Answers, for an entry of the record's arrays, which form of item it takes and which values it
 * may hold. One table of ranges drives RangedValues, EntryItems, FileValueRange and
 * FileValueAccepted, so a row added there changes all four together. The compensation values stand
 * outside the table and are handled by their own test. Geometry, ladder cells and curve points
 * have separate functions, which choose a range without the table.
 */
#include "files/ProjectValueRanges.h"

#include "base/TextLimits.h"

#include <cmath>

namespace {

// An entry without a row counts as not computed from: its number only has to be finite, and its
// item may be a text unless EntryItems names it otherwise.
constexpr RangedValue kRangedValues[] = {
    {ValueArray::General, GenFrequenzaRiferimento, FileValueLimits::kReferenceFrequency},
    {ValueArray::System, SisAltezzaTweeter, FileValueLimits::kLength},
    {ValueArray::System, SisAltezzaAscolto, FileValueLimits::kLength},
    {ValueArray::System, SisDistanzaAscolto, FileValueLimits::kLength},
    {ValueArray::System, SisVolumeAmbiente, FileValueLimits::kRoomVolume},
    {ValueArray::System, SisAssorbimentoAmbiente, FileValueLimits::kRoomAbsorption},
    {ValueArray::System, SisAssorbimentoPavimento, FileValueLimits::kFloorAbsorption},
    {ValueArray::System, SisAngoloVerticale, FileValueLimits::kAngle},
    {ValueArray::System, SisAngoloOrizzontale, FileValueLimits::kAngle},
    {ValueArray::System, SisDistanzaAscoltoGrafico, FileValueLimits::kLength},
    {ValueArray::System, SisDistanzaPareteLaterale, FileValueLimits::kLength},
    {ValueArray::Way, ViaFtPA, FileValueLimits::kFiniteSingle},
    {ValueArray::Way, ViaFtPB, FileValueLimits::kFiniteSingle},
    {ValueArray::Way, ViaAmpiezzaPicco, FileValueLimits::kFiniteSingle},
    {ValueArray::Driver, ParD, FileValueLimits::kDriverValue},
    {ValueArray::Driver, ParFs, FileValueLimits::kDriverFrequency},
    {ValueArray::Driver, ParRe, FileValueLimits::kDriverValue},
    {ValueArray::Driver, ParQts, FileValueLimits::kDriverQ},
    {ValueArray::Driver, ParQms, FileValueLimits::kDriverValue},
    {ValueArray::Driver, ParSpl, FileValueLimits::kDriverValue},
    {ValueArray::Driver, ParLe, FileValueLimits::kDriverValue},
    {ValueArray::Driver, ParQa, FileValueLimits::kDriverQ},
    {ValueArray::Driver, ParFa, FileValueLimits::kDriverFrequency},
    {ValueArray::Driver, ParPendenza, FileValueLimits::kDriverValue},
};

bool IsCompensationValue(ValueArray array, int index)
{
    // Takes every index from ViaZobelR to ViaZobelC, so these must stay in that order with only
    // compensation values between them.
    return array == ValueArray::Way && index >= ViaZobelR && index <= ViaZobelC;
}

const RangedValue* Ranged(ValueArray array, int index)
{
    for (const RangedValue& ranged : kRangedValues)
        if (ranged.array == array && ranged.index == index)
            return &ranged;
    // Null means no range of its own, and callers test for it; a found pointer leads into the
    // constant table and stays valid.
    return nullptr;
}

} // namespace

std::span<const RangedValue> RangedValues() { return kRangedValues; }

SlotItems EntryItems(ValueArray array, int index)
{
    // These kinds are read as numbers but have no row in the table, so they are named here;
    // without this they would fall through to the text length at the end.
    const bool kind = (array == ValueArray::Way && (index == ViaTipoFiltro || index == ViaOrdine))
        || (array == ValueArray::Driver && index == ParTipo);
    if (kind || IsCompensationValue(array, index) || Ranged(array, index))
        return kNumberOnly;
    if (array == ValueArray::General && index == GenNote)
        return ValueOrTextUpTo(kLongestNotes);
    if (array == ValueArray::Way && index == ViaAllineamento)
        return ValueOrTextUpTo(kLongestLanguageEntry);
    // The title, date and author, a driver's name, and every carried entry.
    return ValueOrTextUpTo(kLongestLineText);
}

ValueRange FileValueRange(ValueArray array, int index)
{
    const RangedValue* ranged = Ranged(array, index);
    return ranged ? ranged->range : FileValueLimits::kFinite;
}

bool FileValueAccepted(ValueArray array, int index, const Variant& value)
{
    // Must come before the finite test below, which would refuse the infinities allowed here.
    if (IsCompensationValue(array, index))
        return true;
    if (const RangedValue* ranged = Ranged(array, index))
        return ranged->range.Holds(value.ToDouble());
    // A text passes as it is; only a numeric value has to be finite.
    return !value.IsNumeric() || std::isfinite(value.ToDouble());
}

ValueRange GeometryRange(int index)
{
    switch (index) {
    case GeoDistanza:
    case GeoOffsetVerticale:
    case GeoOffsetProfondita:
    case GeoDistanzaRiflessione:
        return FileValueLimits::kLength;
    case GeoAngoloVerticale:
    case GeoAngoloOrizzontale:
    case GeoAngoloRiflessione:
    case GeoAngoloOrizzontaleRiflessione:
        return FileValueLimits::kAngle;
    // Any other index still has to fit a single, the type the geometry is stored in.
    default:
        return FileValueLimits::kFiniteSingle;
    }
}

ValueRange CellValueRange() { return FileValueLimits::kCellValue; }

ValueRange CellValueRange(int kind, bool rCell)
{
    // An open cell gets the wide range as a Z cell, but kCellValue when rCell is true.
    // QmtProjectFile.cpp asks with CellShort and false to read a number first, and applies
    // CellValueRange() only when it is above the threshold.
    return !rCell && (kind == CellOpen || kind == CellShort) ? FileValueLimits::kFiniteSingle
                                                             : FileValueLimits::kCellValue;
}

// The curve's index is ignored: level, phase and impedance share one range.
ValueRange CurveValueRange(int) { return FileValueLimits::kFiniteSingle; }
