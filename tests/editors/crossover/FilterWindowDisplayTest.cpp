/*
 * Checks what a filter window shows after a load, and what a load or a commit leaves in the
 * project. A test writes cells or parameters into a way of the fixture's project, has the window
 * set load that way, and compares the controls' texts, pictures and visibility. Loads go through
 * Reload, which holds the update flag so that nothing is committed, or straight through SetIndex
 * where a test needs its own flag or box text. Visibility is asked relative to the window, so no
 * test here has to show one. The last test checks the frame's measurements and outline instead.
 */
#include "base/NumberText.h"
#include "editors/crossover/FilterWindowFixture.h"
#include "editors/crossover/FilterWindowFrame.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"
#include "widgets/ShapeForm.h"
#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// One row of the table: the cell put into the model, then what the window and the model must hold
// after the load.
struct CellCase
{
    const char* name;
    SlotCells cells;
    int position;
    int32_t kind;
    float value;
    const char* tag;
    const char* text; // what the box shows; the box held "kept" before the load
    // The kind in the model after the load. It differs from kind in the first row alone, where a
    // short carrying 4.7 in an R slot is stored back as a resistor.
    int32_t storedKind;
    // Where a short in Z or an open cell in Za comes with 3.0, the load stores 0 back; the other
    // rows keep their value.
    float storedValue;
    bool boxShown;
};

} // namespace

TEST(FilterWindowDisplay, EachCellShowsItsKindValueAndUnitAndKeepsTheModelConsistent)
{
    using S = SlotCells;
    const CellCase cases[] = {
        {"resistor value on a short", S::R, 1, CellShort, 4.7f, "R", "4.70 Ω", CellResistor, 4.7f, true},
        {"short with a value", S::Z, 1, CellShort, 3.0f, "CC", "kept", CellShort, 0.0f, false},
        {"open with a value", S::Za, 3, CellOpen, 3.0f, "CA", "kept", CellOpen, 0.0f, false},
        {"hundred, two decimals too", S::Z, 2, CellCapacitor, 100.0f, "C", "100.00 µF", CellCapacitor, 100.0f, true},
        {"below a hundred, two", S::Z, 3, CellCapacitor, 99.5f, "C", "99.50 µF", CellCapacitor, 99.5f, true},
        {"inductor", S::Z, 1, CellInductor, 1.5f, "L", "1.50 mH", CellInductor, 1.5f, true},
        {"capacitor", S::Zb, 4, CellCapacitor, 150.0f, "C", "150.00 µF", CellCapacitor, 150.0f, true},
        {"value 0 keeps the text", S::Z, 4, CellInductor, 0.0f, "L", "kept", CellInductor, 0.0f, true},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        FilterWindowFixture f;
        CellaFiltro& cell = CellOf(f.Via(0), c.cells, c.position);
        // The cell is a reference into the project, so the checks below read what the load wrote
        // back.
        cell = {c.kind, c.value};
        QLineEdit* box = ControlsOf(f.W(0)).SlotBox(c.cells, c.position);
        // This marker tells a box the load left alone from one it wrote: an inductor of 0 must
        // still read "kept".
        box->setText(QStringLiteral("kept"));
        f.m.state.AggiornamentoInCorso = true; // no commit after the load
        // Reload would not do here: its empty index empties the boxes first and would wipe the
        // marker.
        f.windows.SetIndex(0, QStringLiteral("0"));

        EXPECT_EQ(ControlsOf(f.W(0)).SlotImage(c.cells, c.position)->Tag, QString::fromUtf8(c.tag));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(box->isVisibleTo(&f.W(0)), c.boxShown);
        EXPECT_EQ(cell.Tipo, c.storedKind);
        EXPECT_FLOAT_EQ(cell.Valore, c.storedValue);
    }
}

// A value wider than the boxes take gives up decimals, and one wider even without them takes the
// exponent form, in either language: every value a cell may hold shows whole, with one text at rest
// and after a commit, no wider than the widest text its box declares, and the commit keeps the
// exact value.
TEST(FilterWindowDisplay, AWideValueGivesUpDecimalsThenTakesTheExponentForm)
{
    struct Case
    {
        float value;
        const char* shown; // in the C locale; the Italian one writes a comma
    };
    // 12345678 is exact in a float, so 12345680 comes from the text keeping seven significant
    // digits. One digit more, 123456789, takes the exponent form.
    const Case cases[] = {
        {3074.16f, "3074.16"},     {99999.99f, "99999.99"},    {123456.78f, "123456.8"}, {1e6f, "1000000"},
        {12345678.0f, "12345680"}, {123456789.0f, "1.23E+08"}, {1e30f, "1E+30"},         {3.4028235e38f, "3.4E+38"},
    };
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)}) {
        // The locale is chosen before the fixture is made, because the fixture's own scope gives
        // way to one already chosen.
        const LocaleScope scope(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " " + c.shown);
            // Only the decimal mark depends on the language: 1.23E+08 is expected as 1,23E+08,
            // while 1000000 stays as it is.
            const QString shown = QString::fromLatin1(c.shown).replace(u'.', locale.decimalPoint())
                + QStringLiteral(" µF");
            FilterWindowFixture f;
            f.Via(0).Z(1) = {CellCapacitor, c.value};
            f.Reload(0);
            ValueBox* box = ControlsOf(f.W(0)).txtZ[1];
            const int widest = Advance(box->font(), WidestText(*box));
            EXPECT_EQ(box->ShownText(), shown);
            EXPECT_LE(Advance(box->font(), box->ShownText()), widest);
            // The commit must not read the rounded text back: 123456.78 shows as 123456.8, yet the
            // stored value has to stay exactly as it was.
            f.W(0).imgOk_Click();
            EXPECT_EQ(box->ShownText(), shown);
            EXPECT_LE(Advance(box->font(), box->ShownText()), widest);
            EXPECT_EQ(f.Via(0).Z(1).Valore, c.value);
            // The program reads the shown text as the value it holds, to its last shown digit.
            EXPECT_NEAR(TextToNumber(box->ShownText()) / c.value, 1.0, 0.005);
        }
    }
}

// R(7) is stored as a short, yet its image takes imgCAOrizz, not the imgCCOrizz that a short at
// R(1) gets, and stays hidden with the other controls past the end.
TEST(FilterWindowDisplay, TheLastSeriesPositionShowsNothingAndTheSchematicEndsAfterR5)
{
    FilterWindowFixture f;
    f.Via(0).R(7) = {CellShort, 0};
    f.Reload(0);
    frmFiltro& w = f.W(0);
    // Copies of one pixmap share a cache key, so equal keys prove that the control holds that very
    // picture without comparing pixels.
    EXPECT_EQ(ControlsOf(w).imgR[7]->picture().cacheKey(), f.windows.Pictures().imgCAOrizz().cacheKey());
    for (QWidget* hidden :
         {static_cast<QWidget*>(ControlsOf(w).imgR[7]), static_cast<QWidget*>(ControlsOf(w).imgZ[5]),
          static_cast<QWidget*>(ControlsOf(w).imgCC[5]), static_cast<QWidget*>(ControlsOf(w).linZa2[6]),
          static_cast<QWidget*>(ControlsOf(w).linZa1[7])})
        EXPECT_FALSE(hidden->isVisibleTo(&w));
}

// The title counts ways from one, so way 0 reads "1". Way 1 is stored with -1, no filter kind, and
// must still get the band-pass name LS82.
TEST(FilterWindowDisplay, TitleNamesTheWayFromOneAndItsFilterKindOrBandPassForNone)
{
    FilterWindowFixture f;
    f.Via(1).Parametro(ViaTipoFiltro) = Variant::Integer16(-1);
    f.ReloadAll();
    EXPECT_EQ(ControlsOf(f.W(0)).lblNomeFiltro->text(), QStringLiteral("LS248 1 - LS83"));
    EXPECT_EQ(ControlsOf(f.W(1)).lblNomeFiltro->text(), QStringLiteral("LS248 2 - LS82"));
    EXPECT_EQ(ControlsOf(f.W(2)).lblNomeFiltro->text(), QStringLiteral("LS248 3 - LS81"));
    // Writing the captions again on a loaded window must keep its title, not put a general one in
    // its place.
    f.W(1).InizializzaCaptions();
    EXPECT_EQ(ControlsOf(f.W(1)).lblNomeFiltro->text(), QStringLiteral("LS248 2 - LS82"));
    EXPECT_EQ(ControlsOf(f.W(1)).imgPolarità->toolTip(), QStringLiteral("LS66 ls16/ls140"));
}

// Both states of way 2 are tried, since an active way is where the polarity could wrongly become
// switchable. The stored "-" must still choose the picture and the tag.
TEST(FilterWindowDisplay, TheWooferPolarityIsAlwaysGreyedAndFollowsTheStoredSign)
{
    for (const bool active : {true, false}) {
        FilterWindowFixture f;
        f.m.P().Altoparlante(2).Polarita = QStringLiteral("-");
        f.Via(2).Attiva = RecordBoolean(active);
        f.Reload(2);
        frmFiltro& w = f.W(2);
        EXPECT_EQ(ControlsOf(w).imgPolarità->picture().cacheKey(), f.windows.Pictures().imgMinusGreyed().cacheKey());
        EXPECT_EQ(ControlsOf(w).imgPolarità->Tag, QStringLiteral("-"));
        EXPECT_FALSE(ControlsOf(w).imgPolarità->isEnabled());
        // The other ways' polarity can be switched while they are active.
        f.Reload(0);
        EXPECT_EQ(ControlsOf(f.W(0)).imgPolarità->isEnabled(), true);
        EXPECT_EQ(ControlsOf(f.W(0)).imgPolarità->picture().cacheKey(), f.windows.Pictures().imgPlus().cacheKey());
    }
}

// Both -1 and 0 bring up the same warning text, but only 0 disables the check box and the menu
// entry.
TEST(FilterWindowDisplay, ADriverWithoutResistanceIsFlaggedAndOnlyAZeroOneCannotBeSwitchedOn)
{
    for (const float re : {-1.0f, 0.0f}) {
        FilterWindowFixture f;
        f.m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(re);
        f.Reload(1);
        EXPECT_EQ(ControlsOf(f.W(1)).lblTipo->text(), QStringLiteral("Re = 0!"));
        EXPECT_EQ(ControlsOf(f.W(1)).chkWayEnabled->isEnabled(), re != 0);
        EXPECT_EQ(ControlsOf(f.W(1)).mnuFiltroAbilita->isEnabled(), re != 0);
    }
    // An untouched driver shows its ordinary label, so the warning above does come from the
    // resistance.
    FilterWindowFixture f;
    f.Reload(0);
    EXPECT_EQ(ControlsOf(f.W(0)).lblTipo->text(), QStringLiteral("LS142"));
}

TEST(FilterWindowDisplay, LoadingCommitsOnlyWhenTheSwitchFlipsOutsideAWindowUpdate)
{
    struct Case
    {
        bool active;
        bool updating;
        // Commits are counted as calls of DisabilitaUndo on the recording undo image.
        int commits;
    };
    // An inactive way leaves the unticked box as it is, so nothing is committed. An active one
    // ticks it, which commits once, unless the update flag is held.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        FilterWindowFixture f; // every check box starts unticked
        f.Via(0).Attiva = RecordBoolean(c.active);
        f.m.state.AggiornamentoInCorso = c.updating;
        f.windows.SetIndex(0, QStringLiteral("0"));
        EXPECT_EQ(f.undo.disabled, c.commits);
        EXPECT_EQ(ControlsOf(f.W(0)).chkWayEnabled->isChecked(), c.active);
        EXPECT_EQ(ControlsOf(f.W(0)).imgOk->isEnabled(), c.active);
    }
}

TEST(FilterWindowDisplay, AnEmptyIndexEmptiesTheBoxesAndLeavesTheProjectAlone)
{
    FilterWindowFixture f;
    f.Reload(0);
    // The copy is taken after the first load, because a load may itself rewrite cells, as the
    // first test shows.
    const Progetto before = f.m.P();
    // With the flags cleared, only the empty-index call below can set the one checked afterwards.
    // Reload has also lowered the update flag, so it is not what keeps the count of commits at 0.
    f.m.state.FiltroInizializzato = {};
    f.windows.SetIndex(0, QString());
    for (QLineEdit* box : f.W(0).findChildren<QLineEdit*>())
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(f.m.state.FiltroInizializzato[0]);
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(f.undo.disabled, 0);
}

TEST(FilterWindowDisplay, AReloadHidesTheLinesOfAParallelElementThatIsGone)
{
    FilterWindowFixture f;
    f.Via(0).Za(1) = {CellInductor, 0.5f};
    f.Via(0).Za(2) = {CellResistor, 8.0f};
    f.Reload(0);
    frmFiltro& w = f.W(0);
    // The lines must be seen to show first; otherwise their absence after the second load would
    // prove nothing about hiding them.
    EXPECT_TRUE(ControlsOf(w).linZa1[1]->isVisibleTo(&w));
    EXPECT_TRUE(ControlsOf(w).linZa2[1]->isVisibleTo(&w));
    EXPECT_TRUE(ControlsOf(w).linZa2[2]->isVisibleTo(&w));

    f.Via(0).Za(1) = {CellOpen, 0};
    f.Via(0).Za(2) = {CellOpen, 0};
    f.Reload(0);
    EXPECT_FALSE(ControlsOf(w).linZa1[1]->isVisibleTo(&w));
    EXPECT_FALSE(ControlsOf(w).linZa2[1]->isVisibleTo(&w));
    EXPECT_FALSE(ControlsOf(w).linZa2[2]->isVisibleTo(&w));
}

TEST(FilterWindowDisplay, SwitchingTheWayOffGreysItsElementsButNotItsWires)
{
    FilterWindowFixture f;
    f.Via(0).Z(1) = {CellCapacitor, 4.7f};
    f.Via(0).R(1) = {CellShort, 0};
    f.Reload(0);
    frmFiltro& w = f.W(0);
    const FilterPictures& pictures = f.windows.Pictures();
    EXPECT_EQ(ControlsOf(w).imgZ[1]->picture().cacheKey(), pictures.imgCOrizz().cacheKey());
    // The load left the box ticked and the update flag down, so this change is handled like a
    // person's. Setting the state it already has would signal nothing.
    ControlsOf(w).chkWayEnabled->setChecked(false);
    EXPECT_EQ(ControlsOf(w).imgZ[1]->picture().cacheKey(), pictures.imgCOrizzGreyed().cacheKey());
    // The short at R(1) is the wire: it keeps its ungreyed picture although the way is off.
    EXPECT_EQ(ControlsOf(w).imgR[1]->picture().cacheKey(), pictures.imgCCOrizz().cacheKey());
    EXPECT_FALSE(ControlsOf(w).txtZ[1]->isEnabled());
    EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), pictures.imgUpdateGreyed().cacheKey());
    EXPECT_FALSE(ControlsOf(w).mnuFiltroAbilita->isChecked());
}

TEST(FilterWindowFrame, TakesItsPlacesFromTheSchematicBox)
{
    const FilterWindowFrame frame = ComputeFilterWindowFrame();
    EXPECT_EQ(frame.Width, 5660);
    EXPECT_EQ(frame.Height, 3030);
    EXPECT_EQ(frame.CellWidth, 5300);
    EXPECT_EQ(frame.SpeakerButtonLeft, 4395);
    EXPECT_EQ(frame.DriverLineX, 4530);
    EXPECT_EQ(frame.OkLeft, 5660 - 300 - 120);
    FilterWindowFixture f;
    // 5660 / 15 is 377.3, cut to 377 pixels, and 3030 / 15 is exactly 202.
    EXPECT_EQ(f.W(0).size(), QSize(377, 202)); // at 15 twips a pixel

    const QRegion outline = f.W(0).mask();
    EXPECT_EQ(outline, PictureRegion(FilterWindowPicture(QSize(377, 202), Qt::white, Qt::gray)));
    EXPECT_TRUE(outline.contains(QPoint(8, 80)));   // the tab
    EXPECT_FALSE(outline.contains(QPoint(8, 190))); // below the tab
    EXPECT_FALSE(outline.contains(QPoint(0, 0)));   // the cut corner
    // This is the last pixel of a 377 by 202 window: the bottom right corner belongs to the
    // outline, unlike the top left one.
    EXPECT_TRUE(outline.contains(QPoint(376, 201)));
}
