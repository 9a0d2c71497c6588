#include "base/DecimalsText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/LadderCells.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBoxText.h"

#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// A value box of each kind of cell in way 0, at a value of its own.
struct CellSlot
{
    const char* name;
    SlotCells cells;
    int position;
    int32_t kind;
};

const CellSlot kCellSlots[] = {
    {"capacitor", SlotCells::Z, 1, CellCapacitor},
    {"inductor", SlotCells::Z, 2, CellInductor},
    {"resistor", SlotCells::R, 1, CellResistor},
};

constexpr float kStart = 42.5f;

// A cell's value has no sign: a text with one never enters its box.
GrammarText AsCellText(GrammarText text)
{
    const QString trimmed = text.text.trimmed();
    if (trimmed.startsWith(u'-') || trimmed.startsWith(u'+'))
        text.enters = false;
    return text;
}

} // namespace

// Every road a text takes into a filter cell's value box, every text of the number grammar, in
// both locales, then Enter: the way stores exactly the number of the text the road put in (after
// Up and Down, the decimal value the box shows, 2.8 and not 2.8000002), or the box is marked and
// the way keeps its value; a text that may not enter changes nothing. The box offers no menu and
// takes no drop: those roads are not there to differ.
TEST(FilterValueRoads, EveryRoadStoresTheNumberTheBoxShows)
{
    CheckEveryRoadCommitsInBothLocales(kCellSlots, [](const CellSlot& slot, const auto& check) {
        LoadedWindows f;
        CellOf(f.Via(0), slot.cells, slot.position) = {slot.kind, kStart};
        f.Reload(0);
        frmFiltro& w = f.ShownActive();
        ValueBox& box = *ControlsOf(w).SlotBox(slot.cells, slot.position);
        CommittedNumberBox cell{
            slot.name,
            [&box](float start) -> NumberBox& { return CommittedAt(box, FormatDecimals(start, 2), PressEnter); },
            PressEnter,
            [&] { return CellOf(f.Via(0), slot.cells, slot.position).Valore; },
            TypedValueLimits::kCellValue,
            kStart};
        cell.ownRule = AsCellText;
        cell.windowsOwn = 0; // an open or neutral cell, the cell's own rule
        check(cell, [&f](const QString& t) { f.clipboard.SetText(t); });
    });
}
