#include "engine/Progetto.h"
#include "engine/AppState.h"

#include <gtest/gtest.h>

namespace {

TEST(Progetto, StartsInItsZeroState)
{
    const Progetto p;
    EXPECT_EQ(p.Aperto, Falso);
    EXPECT_TRUE(p.Generale(50).IsEmpty());
    EXPECT_EQ(p.Via(2).R(7).Tipo, CellaAperta);
    EXPECT_EQ(p.Via(2).R(7).Valore, 0.0f);
    EXPECT_EQ(p.Altoparlante(1).Geometria(10), 0.0f);
    EXPECT_TRUE(p.Altoparlante(0).Polarita.isEmpty());
    EXPECT_THROW(p.Via(3), std::out_of_range);
    EXPECT_THROW(p.Via(0).Z(7), std::out_of_range);
    EXPECT_THROW(p.Via(0).R(0), std::out_of_range);
}

TEST(Progetto, CopiesAreIndependentAndRestoreEveryField)
{
    StatoApplicazione state;
    Progetto& current = state.ProgettoCorrente;
    current.Generale(GenTitolo) = Variante::Text("Due vie");
    current.Via(1).Parametro(ViaOrdine) = Variante::Integer16(2);
    current.Via(1).Z(3) = {CellaInduttore, 1.5f};
    current.Altoparlante(2).Polarita = "-";
    current.Altoparlante(2).Geometria(GeoDistanza) = 100.0f;
    state.CurveAltoparlanti(0).Valore(2)(10) = 8.0f;

    state.CopiaProgetto = current;
    const Progetto before = current;
    current.Generale(GenTitolo) = Variante::Text("altro");
    current.Via(1).Parametro(ViaOrdine) = Variante::Double(3);
    current.Via(1).Z(3).Valore = 2.0f;
    current.Altoparlante(2).Polarita = "+";
    EXPECT_EQ(state.CopiaProgetto, before);

    current = state.CopiaProgetto;
    EXPECT_EQ(current, before);
    EXPECT_EQ(current.Via(1).Parametro(ViaOrdine).tipo(), Variante::Tipo::Integer16);
    EXPECT_EQ(state.CurveAltoparlanti(0).Valore(2)(10), 8.0f);
}

TEST(Variante, EmptyReadsAsZeroFalseAndEmptyText)
{
    const Variante empty;
    EXPECT_EQ(empty.ToDouble(), 0.0);
    EXPECT_FALSE(empty.ToBoolean());
    EXPECT_EQ(empty.ToText(), QString());
}

TEST(Variante, KeepsItsKindAndConverts)
{
    EXPECT_EQ(Variante::Integer16(3).tipo(), Variante::Tipo::Integer16);
    EXPECT_NE(Variante::Integer16(3), Variante::Integer32(3));
    EXPECT_NE(Variante(), Variante::Null());
    EXPECT_NE(Variante(), Variante::Text(""));
    EXPECT_EQ(Variante::Boolean(true).ToDouble(), -1.0);
    EXPECT_TRUE(Variante::Double(0.5).ToBoolean());
    EXPECT_EQ(Variante::Text("12,5").ToDouble(), 12.5);
    EXPECT_EQ(Variante::Double(2.5).ToInteger(), 2);
    EXPECT_EQ(Variante::Double(3.5).ToInteger(), 4);
    EXPECT_EQ(Variante::Date(QDateTime(QDate(1900, 1, 1), QTime(12, 0))).ToDouble(), 2.5);
}

} // namespace
