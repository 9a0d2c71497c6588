/*
 * Turns a ladder cell's kind and value into the tag, unit and text a filter window shows, and a
 * tag back into its kind. Loaded and read-back values meet in ReadBackText, which joins number and
 * unit.
 */
#include "editors/crossover/LadderCellText.h"

#include "engine/Progetto.h"
#include "widgets/NumberBoxText.h"

#include <array>

namespace {

// Indexed by cell kind: the order must follow the constants from CellOpen to CellResistor, as
// CellTag and TagKind both use the kind as the index.
const std::array<QString, 5> kTags = {QStringLiteral("CA"), QStringLiteral("CC"), QStringLiteral("L"),
                                      QStringLiteral("C"), QStringLiteral("R")};

bool IsElement(int32_t kind) { return kind == CellInductor || kind == CellCapacitor || kind == CellResistor; }

} // namespace

QString CellTag(int32_t kind)
{
    return kind >= CellOpen && kind <= CellResistor ? kTags[static_cast<std::size_t>(kind)] : QString();
}

std::optional<int32_t> TagKind(const QString& tag)
{
    for (int32_t kind = CellOpen; kind <= CellResistor; ++kind)
        if (kTags[static_cast<std::size_t>(kind)] == tag)
            return kind;
    return std::nullopt;
}

QString CellUnit(int32_t kind)
{
    switch (kind) {
    case CellInductor:
        return QStringLiteral(" mH");
    case CellCapacitor:
        return QStringLiteral(" µF");
    case CellResistor:
        return QStringLiteral(" Ω");
    default:
        return QString();
    }
}

QString CellNumberText(float value, int decimals) { return ShownNumberText(value, decimals, kCellNumberCharacters); }

std::optional<QString> ShownValueText(float value, int32_t kind)
{
    // NaN fails this test and goes on to be named as text.
    if (value <= 0)
        return std::nullopt;
    return ReadBackText(value, kind);
}

QString ReadBackText(float value, int32_t kind) { return CellNumberText(value, 2) + CellUnit(kind); }

float NeutralCellValue(int32_t kind, int position)
{
    if (!IsElement(kind))
        return 0.0f;
    const bool series = position % 2 == 1;
    // A capacitor is out of the way when large in series and small in a shunt; the other two the
    // other way round.
    const bool small = kind == CellCapacitor ? !series : series;
    // An inductor at position 3 gets 0.01 and a capacitor there 100; at position 4 they swap.
    return small ? 0.01f : 100.0f;
}
