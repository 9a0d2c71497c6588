#include "engine/FilterResponse.h"

#include "engine/RunStep.h"
#include "engine/LadderSolver.h"
#include "engine/ErrorReporter.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>
#include <stdexcept>

void DimensionaTrasferimento(StatoApplicazione& stato, const BodeCurveStore& risposta)
{
    stato.TrasferimentoFiltro.Dimensiona(risposta.Points());
}

void CalcolaRispostaEImpedenzaFiltro(StatoApplicazione& stato, const BodeCurveStore& risposta,
                                     BodeCurveStore& impedenza, ErrorReporter& reporter, int16_t way)
{
    const Progetto& progetto = stato.ProgettoCorrente;
    const DatiAltoparlante& altoparlante = progetto.Altoparlante(way);
    const DatiVia& via = progetto.Via(way);
    if (altoparlante.CurveDisponibili == Falso || altoparlante.Definito == Falso || via.Attiva == Falso)
        return;

    RoutineErrors errori(stato, reporter, QStringLiteral("CalcolaRispostaEImpedenzaFiltro"));
    const ValoriVarianti& sistema = progetto.Sistema.Valore;
    const float re = altoparlante.Parametro(ParRe).ToSingle();
    const bool risolvi = re > 0 && sistema(SisFiltriAttivi).ToBoolean() && via.FiltroUsato != Falso;
    const bool usaCurva = sistema(SisUsaImpedenza).ToBoolean() && altoparlante.ImpedenzaPresente != Falso;
    const CurveVia& curve = stato.CurveAltoparlanti(way);
    const ScalaPreparata scala(via);
    const int curvaModulo = 4 * way + 2;
    const int curvaFase = 4 * way + 3;

    float f = 0, moduloCarico = 0, faseCarico = 0;
    float livello = 0, fase = 0, moduloIngresso = 0, faseIngresso = 0;
    const int ultimo = risposta.Points();
    for (int i = 0; i <= ultimo; ++i) {
        EseguiPasso(errori, [&] { f = risposta.Frequency(i); });
        EseguiPasso(errori, [&] {
            if (usaCurva) {
                moduloCarico = curve.Valore(2)(i);
                faseCarico = curve.Valore(3)(i);
            } else {
                moduloCarico = re;
                faseCarico = 0;
            }
        });
        EseguiPasso(errori, [&] {
            if (!risolvi) {
                livello = 0;
                fase = 0;
                moduloIngresso = moduloCarico;
                faseIngresso = faseCarico;
                return;
            }
            float l, p, m, q;
            scala.Risolvi(moduloCarico, faseCarico, f, l, p, m, q);
            if (!std::isfinite(l) || !std::isfinite(p) || !std::isfinite(m) || !std::isfinite(q))
                throw std::overflow_error("Overflow");
            livello = l;
            fase = p;
            moduloIngresso = m;
            faseIngresso = q;
        });
        EseguiPasso(errori, [&] { stato.TrasferimentoFiltro(way, i) = {livello, fase}; });
        EseguiPasso(errori, [&] { impedenza.SetCurves(curvaModulo, i, moduloIngresso); });
        EseguiPasso(errori, [&] { impedenza.SetCurves(curvaFase, i, faseIngresso); });
    }
    EseguiPasso(errori, [&] { impedenza.SetCurveEnabled(curvaModulo, true); });
    EseguiPasso(errori, [&] { impedenza.SetCurveEnabled(curvaFase, false); });
}
