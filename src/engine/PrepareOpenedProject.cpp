#include "engine/PrepareOpenedProject.h"

#include "engine/GeometryChain.h"
#include "engine/DriverCurves.h"
#include "engine/AcousticEngine.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/AppState.h"

namespace {

constexpr int16_t kFrequenzaRiferimentoPredefinita = 3500;

void PreparaCurveAltoparlante(MotoreAcustico& motore, const CurveAltoparlantiStore& curveLette, int16_t way)
{
    StatoApplicazione& stato = motore.Stato;
    DatiAltoparlante& altoparlante = stato.ProgettoCorrente.Altoparlante(way);
    if (stato.FormatoQMT) {
        if (altoparlante.Definito != Falso && altoparlante.CurveDisponibili == Falso) {
            SintetizzaCurve(stato, motore.GraficoNascosto, way);
            altoparlante.RispostaPresente = Vero;
            altoparlante.ImpedenzaPresente = Vero;
            motore.CurveDaFile[way] = false;
        }
        return;
    }
    const bool conCurve = altoparlante.Parametro(ParRe).ToDouble() > 0;
    if (conCurve) {
        stato.CurveAltoparlanti(way) = curveLette(way);
        motore.CurveDaFile[way] = true;
    }
    altoparlante.CurveDisponibili = Booleano(conCurve);
    altoparlante.RispostaPresente = Booleano(conCurve);
    altoparlante.ImpedenzaPresente = Booleano(conCurve);
}

} // namespace

void PreparaProgettoAperto(MotoreAcustico& motore, const CurveAltoparlantiStore& curveLette)
{
    Progetto& progetto = motore.Stato.ProgettoCorrente;
    for (int16_t way = 2; way >= 0; --way) {
        VerificaAltoparlante(motore, way);
        PreparaCurveAltoparlante(motore, curveLette, way);
    }

    Variante& riferimento = progetto.Generale(GenFrequenzaRiferimento);
    if (riferimento.IsNull() || ReadNumberText(riferimento.ToText()) == 0)
        riferimento = Variante::Integer16(kFrequenzaRiferimentoPredefinita);

    CatenaGeometria(motore);
    progetto.Aperto = Vero;
}
