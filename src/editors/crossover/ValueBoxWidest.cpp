#include "editors/crossover/ValueBoxWidest.h"

#include "editors/crossover/LadderCellText.h"
#include "engine/TypedValueLimits.h"
#include "widgets/TextRoom.h"

#include <vector>

QString WidestValueText(SlotCells cells, const QFont& font)
{
    // The widest number of each form the boxes write: all its decimals, none, and the exponent
    // form, the last at the end of the range and below it.
    const float values[] = {99999.99f, 99999990.0f, 9.99e29f, TypedValueLimits::kLargestCellValue};
    const std::vector<int32_t> kinds = cells == SlotCells::R ? std::vector<int32_t>{CellResistor}
                                                             : std::vector<int32_t>{CellInductor, CellCapacitor};
    QString widest;
    for (const int32_t kind : kinds)
        for (const float value : values) {
            const QString text = ReadBackText(value, kind);
            if (Advance(font, text) > Advance(font, widest))
                widest = text;
        }
    return widest;
}
