/*
 * Drives the schematic of a filter window through simulated mouse presses, key strokes, hovers and
 * menu commands, then reads back the project's cells and the window's controls. A test writes
 * cells straight into way 0, calls Reload so that the window takes them over, and asks for the
 * shown, active window before it sends input. A press or a menu key records the slot in
 * CellaSelezionata, and a command triggered afterwards acts on that slot, so the press has to come
 * first. Pictures are compared by their pixmap cache key, never pixel by pixel.
 */
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/LadderCellText.h"
#include "support/UndoSnapshotPeer.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using S = SlotCells;

// A press on a slot; the popup it may open is closed again, as a test never runs it.
void PressSlot(frmFiltro& w, SlotCells cells, int position, Qt::MouseButton button = Qt::LeftButton)
{
    // The press does more than open the popup: it also chooses the slot. Hiding the menu leaves
    // that choice in place, which is why a caller can trigger a command afterwards.
    SendMouse(ControlsOf(w).SlotImage(cells, position), QEvent::MouseButtonPress, button);
    ControlsOf(w).mnuComponente->hide();
}

// Maps the kind a table row asks for to its menu item. Any kind other than the three elements
// means delete, so rows that expect a delete pass CellShort.
QAction* CommandAction(frmFiltro& w, int32_t kind)
{
    switch (kind) {
    case CellInductor:
        return ControlsOf(w).mnuInduttanza;
    case CellCapacitor:
        return ControlsOf(w).mnuCondensatore;
    case CellResistor:
        return ControlsOf(w).mnuResistenza;
    default:
        return ControlsOf(w).mnuElimina;
    }
}

// The cells of one position in the order r, z, za, zb; the table rows rely on this order. At odd
// positions zb stays default-built and is not compared.
struct Cells
{
    CellaFiltro r, z, za, zb;
};

// Reads the cells as copies, so a later change of the way does not alter the result. Zb is asked
// for at even positions only; an odd one gets an empty cell in its place.
Cells PositionCells(DatiVia& via, int p)
{
    return {via.R(p), via.Z(p), via.Za(p), p % 2 == 0 ? via.Zb(p) : CellaFiltro{}};
}

} // namespace

// Each command as the user sees it: the cells of the position after the position rules, the text of
// the slot's box, and whether its connection lines still show.
TEST(SchematicEditor, ComponentCommandsRewriteThePositionWithoutRecomputingOrSnapshot)
{
    // The two forms of an empty cell. Both carry the value 0, so a row that expects one of them
    // also checks that the old number is gone.
    const CellaFiltro open{CellOpen, 0}, shorted{CellShort, 0};
    struct Case
    {
        const char* name;
        SlotCells cells;
        int position;
        Cells before;
        int32_t command;
        Cells after;
        const char* boxText;
        // Checked on linZa2 of the same position, whichever of its slots the command was given on.
        bool linesShown;
    };
    // A new element starts from a neutral value that depends on kind and place: an inductor gets
    // 0.01 at position 1 but 100 at position 2, and a capacitor at position 4 gets 0.01.
    // Neighbours change too: filling the all-open position 4 shorts r and zb, while deleting the
    // only element of position 2 opens all four cells. Deleting the resistor at position 1 opens
    // za as well, but deleting z beside a resistor keeps za at 2.0.
    const Case cases[] = {
        {"inductor on an empty series slot",
         S::Z,
         1,
         {shorted, shorted, open, {}},
         CellInductor,
         {shorted, {CellInductor, 0.01f}, open, {}},
         "0.01 mH",
         false},
        {"inductor on an empty shunt slot",
         S::Z,
         2,
         {shorted, shorted, open, shorted},
         CellInductor,
         {shorted, {CellInductor, 100.0f}, open, shorted},
         "100.00 mH",
         false},
        {"capacitor on an empty shunt branch",
         S::Z,
         4,
         {open, open, open, open},
         CellCapacitor,
         {shorted, {CellCapacitor, 0.01f}, open, shorted},
         "0.01 µF",
         false},
        {"inductor to capacitor keeps the number",
         S::Z,
         3,
         {shorted, {CellInductor, 3.3f}, open, {}},
         CellCapacitor,
         {shorted, {CellCapacitor, 3.3f}, open, {}},
         "3.30 µF",
         false},
        {"delete of a shunt branch's only element",
         S::Z,
         2,
         {shorted, {CellCapacitor, 4.0f}, open, shorted},
         CellShort,
         {open, open, open, open},
         "",
         false},
        {"delete of a series resistor with a parallel element",
         S::R,
         1,
         {{CellResistor, 5.0f}, {CellInductor, 1.0f}, {CellCapacitor, 2.0f}, {}},
         CellShort,
         {shorted, {CellInductor, 1.0f}, open, {}},
         "",
         false},
        {"delete of a series element beside a parallel one",
         S::Z,
         1,
         {{CellResistor, 5.0f}, {CellInductor, 1.0f}, {CellCapacitor, 2.0f}, {}},
         CellShort,
         {{CellResistor, 5.0f}, shorted, {CellCapacitor, 2.0f}, {}},
         "",
         true},
        {"delete of a resistor slot that shows a short",
         S::R,
         3,
         {shorted, shorted, open, {}},
         CellShort,
         {shorted, shorted, open, {}},
         "",
         false},
        {"resistor on an empty shunt slot",
         S::R,
         2,
         {shorted, {CellInductor, 1.0f}, open, shorted},
         CellResistor,
         {{CellResistor, 100.0f}, {CellInductor, 1.0f}, open, shorted},
         "100.00 Ω",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedWindows f;
        // A reference into the project, so the cells read after the command are the ones the
        // command wrote.
        DatiVia& via = f.Via(0);
        const int p = c.position;
        via.R(p) = c.before.r;
        via.Z(p) = c.before.z;
        via.Za(p) = c.before.za;
        if (p % 2 == 0)
            via.Zb(p) = c.before.zb;
        f.Reload(0);
        // The snapshot is made equal to the project before the command. A command that took a new
        // one would store its changed cells there, and the comparison with the copy kept here
        // would fail.
        SetUndoSnapshot(f.m.state, f.m.P());
        const Progetto snapshot = f.m.P();
        // Cleared last in the setup, so that a set flag at the end can only come from showing the
        // window, the press or the command.
        f.m.state.ProgettoModificato = false;
        frmFiltro& w = f.ShownActive();

        PressSlot(w, c.cells, p);
        CommandAction(w, c.command)->trigger();

        const Cells after = PositionCells(via, p);
        EXPECT_EQ(after.r, c.after.r);
        EXPECT_EQ(after.z, c.after.z);
        EXPECT_EQ(after.za, c.after.za);
        if (p % 2 == 0) {
            EXPECT_EQ(after.zb, c.after.zb);
        }
        // The expected texts hold µ and Ω, which take more than one byte, hence the UTF-8
        // conversion.
        EXPECT_EQ(ControlsOf(w).SlotBox(c.cells, p)->ShownText(), QString::fromUtf8(c.boxText));
        EXPECT_EQ(ControlsOf(w).linZa2[p]->isVisibleTo(&w), c.linesShown);
        // The red icon marks values not yet committed: the command changed the cells, but nothing
        // was recomputed.
        EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), f.windows.Pictures().imgUpdateRed().cacheKey());
        EXPECT_EQ(f.m.state.CopiaProgetto, snapshot);
        EXPECT_FALSE(f.m.state.ProgettoModificato);
        // Adding both counters covers the two undo notifications at once: neither enabling nor
        // disabling may have been asked for.
        EXPECT_EQ(f.undo.enabled + f.undo.disabled, 0);
    }
}

TEST(SchematicEditor, ComponentCommandsFocusTheirBoxAndADeleteLeavesTheFocus)
{
    LoadedWindows f;
    f.Via(0).Z(1) = {CellInductor, 3.3f};
    f.Via(0).R(3) = {CellResistor, 2.0f};
    f.Reload(0);
    frmFiltro& w = f.ShownActive();
    PressSlot(w, S::Z, 1);
    ControlsOf(w).mnuCondensatore->trigger();
    EXPECT_TRUE(ControlsOf(w).txtZ[1]->hasFocus());
    EXPECT_EQ(ControlsOf(w).txtZ[1]->selectedText(), QStringLiteral("3.30"));
    PressSlot(w, S::R, 3);
    ControlsOf(w).mnuElimina->trigger();
    EXPECT_TRUE(ControlsOf(w).txtZ[1]->hasFocus());
    PressSlot(w, S::R, 3);
    ControlsOf(w).mnuResistenza->trigger();
    EXPECT_TRUE(ControlsOf(w).txtR[3]->hasFocus());
    // Deleted and chosen again, it starts from the neutral value: the delete emptied the box.
    EXPECT_EQ(ControlsOf(w).txtR[3]->ShownText(), QStringLiteral("0.01 Ω"));
}

TEST(SchematicEditor, ThePopupOffersTheCommandsThatFitThePressedSlot)
{
    struct Case
    {
        const char* name;
        SlotCells cells;
        int position;
        CellaFiltro cell;
        Qt::MouseButton button;
        bool opens;
        // These default to false, so a row for a slot that opens nothing can end after `opens`.
        bool inductor = false, capacitor = false, resistor = false, remove = false;
        const char* typed = nullptr; // typed into the slot's box first
    };
    // A resistor slot offers delete even when it is empty, a reactive slot only when its box holds
    // a value.
    const Case cases[] = {
        {"resistor", S::R, 1, {CellResistor, 4.7f}, Qt::LeftButton, true, false, false, true, true},
        {"empty resistor slot", S::R, 3, {CellShort, 0}, Qt::LeftButton, true, false, false, true, true},
        {"reactive element", S::Z, 1, {CellInductor, 1.5f}, Qt::LeftButton, true, true, true, false, true},
        {"empty reactive slot", S::Z, 2, {CellShort, 0}, Qt::LeftButton, true, true, true, false, false},
        // A text that writes no number is no value, never the 3.07416 its first separator gives.
        {"reactive element typed as no number",
         S::Z,
         1,
         {CellInductor, 1.5f},
         Qt::LeftButton,
         true,
         true,
         true,
         false,
         false,
         "3,074.16"},
        {"right button", S::R, 1, {CellResistor, 4.7f}, Qt::RightButton, false},
        {"resistor 6", S::R, 6, {CellShort, 0}, Qt::LeftButton, false},
        {"reactive 5", S::Z, 5, {CellShort, 0}, Qt::LeftButton, false},
        {"parallel element", S::Za, 1, {CellCapacitor, 1.0f}, Qt::LeftButton, false},
        {"branch top", S::Zb, 2, {CellShort, 0}, Qt::LeftButton, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedWindows f;
        // The parallel cell is given a resistor beside it, since the position rules open that cell
        // when the series resistor is deleted.
        if (c.cells == S::Za)
            f.Via(0).R(c.position) = {CellResistor, 1.0f};
        CellOf(f.Via(0), c.cells, c.position) = c.cell;
        f.Reload(0);
        frmFiltro& w = f.ShownActive();
        // Starts with no slot chosen, so that a value found after the press was set by that press.
        w.Schematic().CellaSelezionata.reset();
        // Typed after the reload and not committed: the cell still holds 1.5 while the box reads
        // as no value. That delete is then not offered shows that the popup goes by the box.
        if (c.typed)
            ControlsOf(w).SlotBox(c.cells, c.position)->setText(QString::fromLatin1(c.typed));
        // Sent directly and not through PressSlot, which would hide the popup before its
        // visibility could be read.
        SendMouse(ControlsOf(w).SlotImage(c.cells, c.position), QEvent::MouseButtonPress, c.button);
        EXPECT_EQ(ControlsOf(w).mnuComponente->isVisible(), c.opens);
        ControlsOf(w).mnuComponente->hide();
        EXPECT_EQ(f.order.calls, 1); // every press brings the window forward
        EXPECT_EQ(w.Schematic().CellaSelezionata.has_value(), c.opens);
        if (!c.opens)
            continue;
        EXPECT_EQ(ControlsOf(w).mnuInduttanza->isVisible(), c.inductor);
        EXPECT_EQ(ControlsOf(w).mnuCondensatore->isVisible(), c.capacitor);
        EXPECT_EQ(ControlsOf(w).mnuResistenza->isVisible(), c.resistor);
        EXPECT_EQ(ControlsOf(w).mnuElimina->isVisible(), c.remove);
    }
}

// Every slot that offers commands is a stop of the keyboard, and each key that asks for its menu
// does what a left press does (the window comes forward, the slot is the one the commands act on,
// the same commands are offered), with the menu below the slot; a slot with no commands takes no
// keyboard.
TEST(SchematicEditor, TheMenuKeysOfferTheCommandsOfEverySlotThatHasThemBelowIt)
{
    LoadedWindows f;
    // Fills the reactive slots 1 to 4, inductors at odd and capacitors at even positions, so that
    // delete is among the commands offered there.
    for (int p = 1; p <= 4; ++p)
        f.Via(0).Z(p) = {p % 2 == 0 ? CellCapacitor : CellInductor, 2.2f};
    f.Reload(0);
    frmFiltro& w = f.ShownActive();
    QMenu* menu = ControlsOf(w).mnuComponente;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, Qt::NoModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Menu, Qt::NoModifier},
                                                              {Qt::Key_F10, Qt::ShiftModifier}};
    for (const LadderSlot& slot : LadderSlots()) {
        const SlotRef ref{slot.cells, slot.position};
        ImageControl* image = ControlsOf(w).SlotImage(slot.cells, slot.position);
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(static_cast<int>(slot.cells)).arg(slot.position).toStdString());
        const bool offers = SchematicEditor::HasPopup(ref);
        // Equality is meant: a slot that also took the focus by a click would fail, as would a
        // slot without commands that can be tabbed to.
        EXPECT_EQ(image->focusPolicy() == Qt::TabFocus, offers);
        // A hidden image cannot take the focus, so the key part is left out for it; its focus
        // policy has been checked by then.
        if (!offers || !image->isVisible())
            continue;
        // What the mouse offers there.
        PressSlot(w, slot.cells, slot.position);
        // Kept in the order of the menu's actions. An action's visibility is its own property, so
        // it can still be read after PressSlot has closed the menu.
        std::vector<bool> offered;
        for (QAction* item : menu->actions())
            offered.push_back(item->isVisible());
        for (const auto& [key, held] : keys) {
            w.Schematic().CellaSelezionata.reset();
            // The mouse press and the earlier keys have raised this counter already, so each key
            // is measured against its value just before.
            const int calls = f.order.calls;
            image->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(image->hasFocus());
            QTest::keyClick(image, key, held);
            ASSERT_TRUE(menu->isVisible());
            // The point (0, height) is just under the image's lower left corner; it is mapped to
            // the screen because a popup's geometry is in screen coordinates.
            EXPECT_EQ(menu->geometry().topLeft(), image->mapToGlobal(QPoint(0, image->height())));
            EXPECT_EQ(f.order.calls, calls + 1);
            EXPECT_EQ(w.Schematic().CellaSelezionata, ref);
            for (std::size_t i = 0; i < offered.size(); ++i)
                EXPECT_EQ(menu->actions().at(static_cast<qsizetype>(i))->isVisible(), offered[i]);
            // Without this the menu would still be open for the next key, and its visibility check
            // would prove nothing.
            menu->hide();
        }
    }
}

TEST(SchematicEditor, ACommandInAWindowWithoutAWayDoesNothing)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    PressSlot(w, S::Z, 1);
    // The way is taken from the window after the press, so the command arrives with a slot chosen
    // but no way to write to.
    f.windows.SetIndex(0, QString());
    const Progetto before = f.m.P();
    // A command that took effect would turn this icon red, so an unchanged key shows that it
    // stopped before touching the window.
    const qint64 icon = ControlsOf(w).imgOk->picture().cacheKey();
    ControlsOf(w).mnuInduttanza->trigger();
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), icon);
}

// The greyed preview follows the mouse from one empty slot to the next; slots without commands
// keep the default pointer and their picture; moving off the slots puts the empty picture back.
TEST(SchematicEditor, OnlyTheEmptySlotUnderTheMouseShowsItsPreview)
{
    LoadedWindows f;
    f.Via(0).R(3) = {CellShort, 0};
    f.Via(0).Z(3) = {CellShort, 0};
    f.Via(0).R(1) = {CellResistor, 1.0f};
    f.Via(0).Za(1) = {CellOpen, 0};
    f.Reload(0);
    frmFiltro& w = f.ShownActive();
    const FilterPictures& pictures = f.windows.Pictures();
    // Copies of a pixmap share their cache key until one is modified, so equal keys mean the
    // control shows that very picture.
    const auto shows = [](ImageControl* image, const QPixmap& picture) {
        return image->picture().cacheKey() == picture.cacheKey();
    };

    Hover(ControlsOf(w).imgR[3]);
    EXPECT_TRUE(shows(ControlsOf(w).imgR[3], pictures.imgROrizzGreyed()));
    EXPECT_EQ(ControlsOf(w).imgR[3]->MousePointer(), ImageControl::CustomPointer);
    Hover(ControlsOf(w).imgZ[3]);
    EXPECT_TRUE(shows(ControlsOf(w).imgZ[3], pictures.imgZOrizzGreyed()));
    // Entering the next slot has to restore the one just left, its pointer included; otherwise two
    // previews would show at once.
    EXPECT_TRUE(shows(ControlsOf(w).imgR[3], pictures.imgCCOrizz()));
    EXPECT_EQ(ControlsOf(w).imgR[3]->MousePointer(), ImageControl::DefaultPointer);
    EXPECT_EQ(ControlsOf(w).imgR[3]->Tag, QStringLiteral("CC")); // a preview leaves the cell empty

    Hover(ControlsOf(w).imgZa[1]);
    EXPECT_EQ(ControlsOf(w).imgZa[1]->MousePointer(), ImageControl::DefaultPointer);
    EXPECT_TRUE(shows(ControlsOf(w).imgZa[1], pictures.imgCAOrizz()));
    Hover(ControlsOf(w).imgR[1]); // holds a resistor: no preview
    EXPECT_TRUE(shows(ControlsOf(w).imgR[1], pictures.imgROrizz()));

    // The casts give the list one element type, as the controls are of different classes.
    for (QWidget* elsewhere :
         {static_cast<QWidget*>(ControlsOf(w).picCell), static_cast<QWidget*>(ControlsOf(w).imgSpeaker1),
          static_cast<QWidget*>(ControlsOf(w).imgSpeakerButton), static_cast<QWidget*>(ControlsOf(w).lblTipo)}) {
        Hover(ControlsOf(w).imgZ[3]);
        Hover(ControlsOf(w).imgR[3]);
        // Confirms that the preview is up before the mouse leaves. If it were not, the check after
        // the move would pass without anything having been restored.
        ASSERT_TRUE(shows(ControlsOf(w).imgR[3], pictures.imgROrizzGreyed()));
        Hover(elsewhere);
        EXPECT_TRUE(shows(ControlsOf(w).imgR[3], pictures.imgCCOrizz()));
    }
}
