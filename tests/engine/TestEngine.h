#pragma once
#include "engine/EngineWindows.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/RecordingErrorReporter.h"

#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// Filter windows that record what the engine tells them.
class FinestreFiltroRegistrate : public FinestreFiltro
{
public:
    bool Esiste(int way) const override { return esistenti.at(way); }
    void ImpostaIndice(int way, const QString& testo) override
    {
        indici.emplace_back(way, testo);
        if (allIndice)
            allIndice(way);
    }
    void ImpostaTipo(int way, const QString& testo) override { tipi.at(way) = testo; }

    std::array<bool, 3> esistenti{true, true, true};
    std::vector<std::pair<int, QString>> indici;
    std::array<QString, 3> tipi;
    std::function<void(int)> allIndice; // what a window does when it reloads its way
};

// A results window that records the reference label and the window refreshes.
class FinestraRisultatiRegistrata : public FinestraRisultati
{
public:
    void MostraRiferimentoPolare(const QString& testo) override
    {
        riferimenti.append(testo);
        if (allRiferimento)
            allRiferimento();
    }
    void AggiornaFinestre(bool recompute, bool clearHistory) override
    {
        aggiornamenti.emplace_back(recompute, clearHistory);
        if (allAggiornamento)
            allAggiornamento(recompute, clearHistory);
    }

    QStringList riferimenti;
    std::vector<std::pair<bool, bool>> aggiornamenti;
    std::function<void(bool, bool)> allAggiornamento;
    std::function<void()> allRiferimento;
};

// An engine with its own state, result graphs and recording windows. Counts the turns of the
// event loop it is given.
struct MotoreDiProva
{
    MotoreDiProva();

    // The geometry chain of the editors: listening geometry, path tables, polar circle and
    // directions; and the transfer table as the start-up sizes it.
    void CatenaGeometria();
    // The path tables all 0: every way reaches the listening point as it leaves its driver.
    void PercorsiNeutri();
    Progetto& P() { return stato.ProgettoCorrente; }

    FakeLanguageTexts lingua;
    StatoApplicazione stato;
    RecordingErrorReporter reporter{stato};
    BodeCurveStore nascosto{lingua};
    BodeCurveStore risposta{lingua};
    BodeCurveStore impedenza{lingua};
    BodeCurveStore fine{lingua};
    PolarCurveStore polare{lingua};
    FinestreFiltroRegistrate filtri;
    FinestraRisultatiRegistrata risultati;
    MotoreAcustico motore;
    int turni = 0;
};
