#include "NewProjectDefaults.h"
#include "engine/PrepareOpenedProject.h"

#include <gtest/gtest.h>

namespace {

// An engine around a just-read project, with recording windows.
struct OpenedProject
{
    OpenedProject()
    {
        motore.Cedi = [] {};
        stato.ProgettoCorrente = NewProjectDefaults();
        stato.ProgettoCorrente.Aperto = Falso;
        stato.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variante::Null();
        for (int w = 0; w < 3; ++w) {
            stato.ProgettoCorrente.Altoparlante(w).CurveDisponibili = Falso;
            letti(w).Valore(0)(100) = 42.0f; // what the file brought
        }
        stato.ProgettoCorrente.Altoparlante(1).Parametro(ParRe) = Variante(); // no midrange
        stato.CurveAltoparlanti(1).Valore(0)(100) = -7.0f;                  // left from before
    }
    FakeLanguageTexts lingua;
    StatoApplicazione stato;
    RecordingErrorReporter reporter{stato};
    BodeCurveStore nascosto{lingua}, risposta{lingua}, impedenza{lingua}, fine{lingua};
    PolarCurveStore polare{lingua};
    FinestreFiltroRegistrate filtri;
    FinestraRisultatiRegistrata risultati;
    MotoreAcustico motore{stato, reporter, lingua, nascosto, {risposta, impedenza, fine, polare}, filtri, risultati};
    CurveAltoparlantiStore letti;
};

TEST(PreparaProgettoAperto, CompleteProjectTakesTheCurvesReadWithTheFile)
{
    OpenedProject o;
    PreparaProgettoAperto(o.motore, o.letti);
    const Progetto& p = o.stato.ProgettoCorrente;
    EXPECT_EQ(p.Aperto, Vero);
    EXPECT_EQ(p.Generale(GenFrequenzaRiferimento), Variante::Integer16(3500));
    for (int w : {0, 2}) {
        EXPECT_EQ(o.stato.CurveAltoparlanti(w).Valore(0)(100), 42.0f);
        EXPECT_EQ(p.Altoparlante(w).CurveDisponibili, Vero);
        EXPECT_TRUE(o.motore.CurveDaFile[w]);
    }
    // The way without a driver: no curves taken, the store left alone, the way switched off.
    EXPECT_EQ(o.stato.CurveAltoparlanti(1).Valore(0)(100), -7.0f);
    EXPECT_EQ(p.Altoparlante(1).CurveDisponibili, Falso);
    EXPECT_EQ(p.Altoparlante(1).RispostaPresente, Falso);
    EXPECT_EQ(p.Via(1).Attiva, Falso);
    EXPECT_EQ(o.filtri.tipi[1], QString("Re = 0!"));
    // The geometry chain ran: the woofer's path to the listening point is known.
    EXPECT_GT(p.Altoparlante(2).Geometria(GeoDistanza), 0.0f);
}

TEST(PreparaProgettoAperto, QmtProjectSynthesisesMissingCurvesAndKeepsAvailableOnes)
{
    OpenedProject o;
    o.stato.FormatoQMT = true;
    o.stato.ProgettoCorrente.Altoparlante(2).CurveDisponibili = Vero; // kept by a partial import
    o.stato.CurveAltoparlanti(2).Valore(0)(100) = 55.0f;
    o.stato.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variante::Text("0");
    PreparaProgettoAperto(o.motore, o.letti);
    EXPECT_NEAR(o.stato.CurveAltoparlanti(0).Valore(0)(100), 90.0f, 0.5f); // the ideal driver's level
    EXPECT_FALSE(o.motore.CurveDaFile[0]);
    EXPECT_EQ(o.stato.CurveAltoparlanti(2).Valore(0)(100), 55.0f);
    EXPECT_EQ(o.stato.ProgettoCorrente.Generale(GenFrequenzaRiferimento), Variante::Integer16(3500));
}

} // namespace
