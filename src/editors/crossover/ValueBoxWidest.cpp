#include "editors/crossover/ValueBoxWidest.h"

#include "editors/crossover/LadderCellText.h"
#include "engine/NumericHelpers.h"
#include "widgets/TextRoom.h"

QString WidestValueText(SlotCells cells, const QFont& font)
{
    const auto text = [](double largest, int32_t kind) { return FormatDecimals(largest, 2) + CellUnit(kind); };
    if (cells == SlotCells::R)
        return text(kLargestTypedResistance, CellResistor);
    const QString capacitor = text(kLargestTypedCapacitance, CellCapacitor);
    const QString inductor = text(kLargestTypedInductance, CellInductor);
    return Advance(font, inductor) > Advance(font, capacitor) ? inductor : capacitor;
}
