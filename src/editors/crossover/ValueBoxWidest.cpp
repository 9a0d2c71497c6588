#include "editors/crossover/ValueBoxWidest.h"

#include "base/TypedValueLimits.h"
#include "editors/crossover/LadderCellText.h"
#include "widgets/TextRoom.h"

#include <cmath>
#include <vector>

namespace {

// The widest number of each form the cells write: all its decimals in the characters a number
// takes, none, and the exponent form, the last at the end of the range and below it.
std::vector<float> WidestOfEachForm()
{
    const double allDecimals = std::pow(10.0, kCellNumberCharacters - 3) - 0.01;
    const double noDecimals = std::pow(10.0, kCellNumberCharacters) - 10;
    return {static_cast<float>(allDecimals), static_cast<float>(noDecimals), 9.99e29f,
            TypedValueLimits::kLargestCellValue};
}

QString Widest(const QFont& font, const std::vector<QString>& texts)
{
    QString widest;
    int widestAdvance = Advance(font, widest);
    for (const QString& text : texts)
        if (const int advance = Advance(font, text); advance > widestAdvance) {
            widest = text;
            widestAdvance = advance;
        }
    return widest;
}

} // namespace

QString WidestValueText(SlotCells cells, const QFont& font)
{
    const std::vector<int32_t> kinds = cells == SlotCells::R ? std::vector<int32_t>{CellResistor}
                                                             : std::vector<int32_t>{CellInductor, CellCapacitor};
    std::vector<QString> texts;
    for (const int32_t kind : kinds)
        for (const float value : WidestOfEachForm())
            texts.push_back(ReadBackText(value, kind));
    return Widest(font, texts);
}

QString WidestCellNumberText(const QFont& font)
{
    std::vector<QString> texts;
    for (const float value : WidestOfEachForm())
        texts.push_back(CellNumberText(value, 2));
    return Widest(font, texts);
}
