/*
 * Checks that a project starts empty and that assigning one copies everything by value. Undo
 * relies on this: a snapshot must not follow later edits, and assigning it back must restore each
 * field. Driver curves are kept in the application state, outside the project, so a restore leaves
 * them alone.
 */
#include "engine/AppState.h"
#include "engine/Progetto.h"
#include "support/UndoSnapshotPeer.h"

#include <gtest/gtest.h>

namespace {

TEST(Progetto, StartsInItsZeroState)
{
    const Progetto p;
    EXPECT_EQ(p.Aperto, RecordFalse);
    EXPECT_TRUE(p.Generale(50).IsEmpty());
    EXPECT_EQ(p.Via(2).R(7).Tipo, CellOpen);
    EXPECT_EQ(p.Via(2).R(7).Valore, 0.0f);
    EXPECT_EQ(p.Altoparlante(1).Geometria(10), 0.0f);
    EXPECT_TRUE(p.Altoparlante(0).Polarita.isEmpty());
    EXPECT_THROW(p.Via(3), std::out_of_range);
    // Z and R have different bounds: R is counted from 1 and reaches 7, while Z stops short of it.
    EXPECT_THROW(p.Via(0).Z(7), std::out_of_range);
    EXPECT_THROW(p.Via(0).R(0), std::out_of_range);
}

TEST(Progetto, CopiesAreIndependentAndRestoreEveryField)
{
    AppState state;
    Progetto& current = state.ProgettoCorrente;
    current.Generale(GenTitolo) = Variant::Text("Due vie");
    current.Via(1).Parametro(ViaOrdine) = Variant::Integer16(2);
    current.Via(1).Z(3) = {CellInductor, 1.5f};
    current.Altoparlante(2).Polarita = "-";
    current.Altoparlante(2).Geometria(GeoDistanza) = 100.0f;
    state.CurveAltoparlanti(0).Valore(2)(10) = 8.0f;

    SetUndoSnapshot(state, current);
    const Progetto before = current;
    current.Generale(GenTitolo) = Variant::Text("altro");
    current.Via(1).Parametro(ViaOrdine) = Variant::Double(3);
    current.Via(1).Z(3).Valore = 2.0f;
    current.Altoparlante(2).Polarita = "+";
    EXPECT_EQ(state.CopiaProgetto, before);

    current = state.CopiaProgetto;
    EXPECT_EQ(current, before);
    // The edit stored a Double, so this shows that the variant's kind comes back along with its
    // value.
    EXPECT_EQ(current.Via(1).Parametro(ViaOrdine).kind(), Variant::Kind::Integer16);
    EXPECT_EQ(state.CurveAltoparlanti(0).Valore(2)(10), 8.0f);
}

} // namespace
