#include "base/DecimalsText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/LadderSlotScheme.h"
#include "engine/LadderCells.h"
#include "support/CommittedNumberBox.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBoxText.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// The commands of a slot's popup that give its cell a kind with a value, chosen as a person does:
// the slot pressed, the command taken from the popup it opens.
std::vector<StepRoad> PopupConversions(frmFiltro& w, const CellSlot& slot)
{
    const auto command = [&w, slot](const char* name, QAction* action) {
        return StepRoad{name, [&w, slot, action](NumberBox&) {
                            SendMouse(ControlsOf(w).SlotImage(slot.cells, slot.position), QEvent::MouseButtonPress);
                            ControlsOf(w).mnuComponente->hide();
                            action->trigger();
                            return true;
                        }};
    };
    if (slot.cells == SlotCells::R)
        return {command("the popup's resistor", ControlsOf(w).mnuResistenza)};
    return {command("the popup's inductor", ControlsOf(w).mnuInduttanza),
            command("the popup's capacitor", ControlsOf(w).mnuCondensatore)};
}

// The value boxes of the window whose value is not the one their cell holds.
std::string BoxesShowingOtherValues(frmFiltro& w, DatiVia& via)
{
    std::string named;
    for (const LadderSlot& slot : LadderSlots()) {
        const ValueBox* box = ControlsOf(w).SlotBox(slot.cells, slot.position);
        const std::optional<float> value = box->Value();
        if (box->isVisible() && value && *value != CellOf(via, slot.cells, slot.position).Valore)
            named += box->ShownText().toStdString() + " at " + std::to_string(slot.position) + " ";
    }
    return named;
}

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
// takes no drop: those roads are not there to differ. Every step (the keys, the wheel, the slot's
// popup) on a refused text in the box or in the next one does nothing, and every box shows what
// its cell holds.
TEST(FilterValueRoads, EveryRoadStoresTheNumberTheBoxShows)
{
    CheckEveryRoadCommitsInBothLocales(kCellSlots, [](const CellSlot& slot, const auto& check) {
        LoadedWindows f;
        for (const CellSlot& each : kCellSlots)
            CellOf(f.Via(0), each.cells, each.position) = {each.kind, kStart};
        f.Reload(0);
        frmFiltro& w = f.ShownActive();
        ValueBox& box = *ControlsOf(w).SlotBox(slot.cells, slot.position);
        const CellSlot& next = kCellSlots[(&slot - kCellSlots + 1) % std::size(kCellSlots)];
        ValueBox& beside = *ControlsOf(w).SlotBox(next.cells, next.position);
        CommittedNumberBox cell{
            slot.name,
            [&box](float start) -> NumberBox& { return CommittedAt(box, FormatDecimals(start, 2), PressEnter); },
            PressEnter,
            [&] { return CellOf(f.Via(0), slot.cells, slot.position).Valore; },
            TypedValueLimits::kCellValue,
            kStart};
        cell.ownRule = AsCellText;
        cell.windowsOwn = 0; // an open or neutral cell, the cell's own rule
        cell.sibling = [&beside]() -> NumberBox& { return beside; };
        cell.ownSteps = PopupConversions(w, slot);
        cell.boxesShowingOtherValues = [&w, &f] { return BoxesShowingOtherValues(w, f.Via(0)); };
        check(cell, [&f](const QString& t) { f.clipboard.SetText(t); });
    });
}
