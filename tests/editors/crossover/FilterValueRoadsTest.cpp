#include "base/DecimalsText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/LadderCells.h"
#include "support/LocaleScope.h"
#include "support/NumberBoxRoads.h"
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
    int cases = 0;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Italian, QLocale::Italy)}) {
        const LocaleScope scope(locale);
        for (const CellSlot& slot : kCellSlots) {
            LoadedWindows f;
            CellOf(f.Via(0), slot.cells, slot.position) = {slot.kind, kStart};
            f.Reload(0);
            frmFiltro& w = f.ShownActive();
            ValueBox& box = *ControlsOf(w).SlotBox(slot.cells, slot.position);
            const auto stored = [&] { return CellOf(f.Via(0), slot.cells, slot.position).Valore; };
            for (const GrammarText& grammar : GrammarTexts(TypedValueLimits::kCellValue, box.Unit())) {
                const GrammarText text = AsCellText(grammar);
                for (const TextRoad& road : TextRoads()) {
                    SCOPED_TRACE(std::string(slot.name) + ", " + locale.name().toStdString() + ": " + Named(text.text)
                                 + " by " + road.name);
                    // The box and the way at the start value, committed.
                    box.setFocus();
                    box.setText(FormatDecimals(kStart, 2));
                    QTest::keyClick(&box, Qt::Key_Return);
                    ASSERT_EQ(stored(), kStart);
                    const QString before = box.ShownText();
                    if (!road.put(box, text.text, [&f](const QString& t) { f.clipboard.SetText(t); }))
                        continue;
                    ++cases;
                    QTest::keyClick(&box, Qt::Key_Return);
                    const std::optional<float> value = ValueOf(text, TypedValueLimits::kCellValue, 0);
                    if (road.kind == RoadKind::Stepped) {
                        if (!text.enters || value) {
                            // Every step stored the decimal value the box shows.
                            const float v = stored();
                            EXPECT_EQ(v, static_cast<float>(*WholeNumberText(FormatDecimals(v, 2))));
                            EXPECT_EQ(box.Value(), v);
                            EXPECT_FALSE(box.Refused());
                        } else {
                            EXPECT_TRUE(box.Refused());
                            EXPECT_EQ(stored(), kStart);
                        }
                        continue;
                    }
                    if (!text.enters) {
                        // Typing keeps out the characters no cell's number has; a paste of the
                        // text is not taken at all.
                        if (road.kind == RoadKind::Whole) {
                            EXPECT_EQ(box.ShownText().toStdString(), before.toStdString());
                            EXPECT_EQ(stored(), kStart);
                        } else {
                            EXPECT_NE(box.ShownText().trimmed(), text.text.trimmed());
                        }
                        continue;
                    }
                    if (value) {
                        // A zero is the cell's own rule's (an open or neutral cell), not a number.
                        if (*value != 0) {
                            EXPECT_EQ(stored(), *value);
                        }
                        EXPECT_FALSE(box.Refused());
                    } else {
                        EXPECT_TRUE(box.Refused());
                        EXPECT_EQ(stored(), kStart);
                    }
                }
            }
        }
    }
    std::cout << cases << " cases\n";
}
