/*
 * Sets up, checks and restores the design held in engine.State.ProgettoCorrente. A new design
 * depends on its order: the settings are repaired before they are copied, heights and offsets are
 * written before the geometry is calculated, and undefined drivers get ideal ones whose curves are
 * synthesised at once. Restoring swaps the record and has the driver curves remade from it. The
 * remaining functions close a change by switching a way's graph curves and copying the record as
 * the undo snapshot.
 */
#include "engine/ProjectOperations.h"

#include "base/CheckedInteger.h"
#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/DriverCurveSource.h"
#include "engine/DriverCurves.h"
#include "engine/EnvironmentIndex.h"
#include "engine/FilterSynthesis.h"
#include "engine/LadderCells.h"
#include "engine/ListeningGeometry.h"
#include "engine/RunStep.h"
#include "graphs/bode/store/BodeCurveStore.h"

#include <QDate>
#include <QLocale>

namespace {

// The settings slot after the listening distance, given its default together with it.
constexpr int kEnvAfterListeningDistance = EnvDistanzaAscolto + 1;

// Language texts: the default project title and the driver type names (woofer + type).
constexpr int kTitleText = 4;
constexpr int kDriverTypeText = 140;

// A value that reads as 0 counts as unset, so a 0 chosen on purpose is replaced too, while a
// negative one is kept.
void RepairIfZero(VariantArray& environment, int index, const Variant& defaultValue)
{
    if (environment(index).ToDouble() == 0)
        environment(index) = defaultValue;
}

} // namespace

void NuovoProgetto(AcousticEngine& engine)
{
    AppState& state = engine.State;
    VariantArray& env = state.Environment;
    RepairIfZero(env, EnvDistanzaAscolto, Variant::Integer16(100));
    RepairIfZero(env, kEnvAfterListeningDistance, Variant::Integer16(0));
    RepairIfZero(env, EnvVolumeAmbiente, Variant::Integer16(50));
    RepairIfZero(env, EnvAssorbimentoAmbiente, Variant::Double(0.7));
    RepairIfZero(env, EnvAssorbimentoPavimento, Variant::Double(0.3));

    Progetto& p = state.ProgettoCorrente;
    p.Generale(GenTitolo) = Variant::Text(engine.Lingua.LanguageString(kTitleText));
    p.Generale(GenData) = Variant::Text(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    p.Generale(GenAutore) = env(EnvAutore);
    p.Generale(GenNote) = Variant::Text(QString());
    p.Generale(GenNumeroVie) = Variant::Integer16(3);
    p.Generale(GenFrequenzaRiferimento) = Variant::Integer16(0);

    VariantArray& sistema = p.Sistema.Valore;
    sistema(SisAltezzaTweeter) = Variant::Integer16(110);
    sistema(SisAltezzaAscolto) = Variant::Integer16(110);
    sistema(SisDistanzaAscolto) = Variant::Integer16(100);

    p.Altoparlante(0).Geometria(GeoDistanza) = env(EnvDistanzaAscolto).ToSingle();
    for (int w = 0; w < WayCount; ++w) {
        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.Geometria(GeoOffsetVerticale) = 0;
        driver.Geometria(GeoOffsetProfondita) = 0;
        p.Via(w).Attiva = RecordTrue;
        p.Via(w).FiltroUsato = RecordTrue;
        driver.RispostaPresente = RecordTrue;
        driver.ImpedenzaPresente = RecordTrue;
        p.Via(w).Parametro(ViaOrdine) = Variant::Integer16(2);
    }
    // ViaFtPA holds a way's lower corner and ViaFtPB its upper one, so each crossover is written
    // twice: 3500 Hz for tweeter and midrange, 350 Hz for midrange and woofer. Changing one
    // default means changing its partner.
    p.Via(0).Parametro(ViaFtPA) = Variant::Integer16(3500);
    p.Via(1).Parametro(ViaFtPB) = Variant::Integer16(3500);
    p.Via(1).Parametro(ViaFtPA) = Variant::Integer16(350);
    p.Via(2).Parametro(ViaFtPB) = Variant::Integer16(350);

    sistema(SisVolumeAmbiente) = env(EnvVolumeAmbiente);
    sistema(SisAssorbimentoAmbiente) = env(EnvAssorbimentoAmbiente);
    sistema(SisAssorbimentoPavimento) = env(EnvAssorbimentoPavimento);
    sistema(SisRiflessionePavimento) = Variant::Boolean(false);
    sistema(SisFiltriAttivi) = Variant::Boolean(true);
    sistema(SisUsaRisposta) = Variant::Boolean(true);
    sistema(SisUsaImpedenza) = Variant::Boolean(true);

    for (int16_t w = 0; w < WayCount; ++w) {
        AzzeraCelle(p, w);
        if (p.Altoparlante(w).Definito == RecordFalse)
            AltoparlanteIdeale(engine, w);
        p.Via(w).Parametro(ViaAmpiezzaPicco) = Variant::Double(1.5);
    }
    // Comes after the heights, the distances and the driver offsets, which have to be in the
    // record before the geometry is calculated from it.
    CalcolaGeometria(p);
    p.Aperto = RecordFalse;
}

// A negative Re counts as missing, like 0. Attiva is only cleared here: once Re is valid again the
// driver becomes defined, but a way switched off earlier stays off. Without a filter window the
// captions are skipped and the record is still updated.
void VerificaAltoparlante(AcousticEngine& engine, int16_t way)
{
    Progetto& p = engine.State.ProgettoCorrente;
    DatiAltoparlante& driver = p.Altoparlante(way);
    const bool window = engine.Filters().Exists(way);
    if (driver.Parametro(ParRe).ToDouble() <= 0) {
        if (window)
            engine.Filters().SetTypeCaption(way, QStringLiteral("Re = 0!"));
        driver.Definito = RecordFalse;
        p.Via(way).Attiva = RecordFalse;
    } else {
        if (p.Aperto != RecordFalse && window) {
            RoutineErrors errors(engine.State, engine.Reporter, QStringLiteral("VerificaAltoparlante"));
            RunStep(errors, [&] {
                const auto type = CheckedInteger<int16_t>(driver.Parametro(ParTipo).ToInteger());
                engine.Filters().SetTypeCaption(way, engine.Lingua.LanguageString(kDriverTypeText + type));
            });
        }
        driver.Definito = RecordTrue;
    }
    p.Via(way).FiltroUsato = RecordTrue;
}

void AltoparlanteIdeale(AcousticEngine& engine, int16_t way)
{
    AppState& state = engine.State;
    DatiAltoparlante& driver = state.ProgettoCorrente.Altoparlante(way);
    VariantArray& params = driver.Parametro;
    params(ParRe) = Variant::Integer16(6);
    params(ParLe) = Variant::Integer16(0);
    params(ParQts) = Variant::Double(0.8);
    params(ParQms) = Variant::Integer16(5);
    params(ParSpl) = Variant::Integer16(90);
    params(ParQa) = Variant::Integer16(1);
    params(ParPendenza) = Variant::Integer16(0);

    // Way 0 is the tweeter, way 1 the midrange, way 2 the woofer.
    const auto type = static_cast<int16_t>(DriverTweeter - way);
    driver.Polarita = QStringLiteral("+");
    // Way 0 gives type 2 - 0 = 2 and so text 142, the tweeter's name; way 2 gives type 0 and text
    // 140, the woofer's.
    params(ParNome) = Variant::Text(engine.Lingua.LanguageString(kDriverTypeText + type));
    params(ParTipo) = Variant::Integer16(type);
    params(ParD) = Variant::Integer16(1);
    params(ParFs) = Variant::Integer16(1);
    params(ParFa) = Variant::Integer32(999999);

    const double fs = params(ParFs).ToDouble();
    // With Fs at 1 the slope starts at 200; an Fs of 200 would give 2.5 * 200 = 500. ParFaRidotta
    // below becomes 999999 / 2.5 = 399999.6.
    params(ParInizioPendenza) = fs < 200 ? Variant::Integer16(200) : Variant::Double(2.5 * fs);
    params(ParFaRidotta) = Variant::Double(params(ParFa).ToDouble() / 2.5);

    // Synthesis works from the parameters, so it follows the last of them. The two flags at the
    // end are set only after it returns; should it throw, they keep their former values.
    SintetizzaCurve(state, engine.HiddenGraph, way);
    // Curves read from a file belong to the parameters just overwritten, so this way's set is
    // emptied; the other ways keep theirs.
    engine.FileCurves.at(static_cast<std::size_t>(way)) = {};
    driver.Definito = RecordTrue;
    driver.CurveDisponibili = RecordTrue;
}

void RipristinaProgetto(AcousticEngine& engine, const Progetto& source)
{
    AppState& state = engine.State;
    // The source may be the open project itself; then nothing is copied and only the curves are
    // remade.
    if (&source != &state.ProgettoCorrente)
        state.ProgettoCorrente = source;
    // The restored parameters with their curves: a file's curves come back with its parameters.
    MakeDriverCurves(engine);
}

// Touches the graphs only: Attiva in the record is not written here, so the caller has to keep the
// two in step.
void SwitchWayCurves(AcousticEngine& engine, int16_t way, bool active)
{
    engine.Graphs.Response.SetCurveEnabled(CurvaGrafico::Level(way), active);
    engine.Graphs.Impedance.SetCurveEnabled(CurvaGrafico::ImpedanceModulus(way), active);
}

// The snapshot copies the record and not the curve switches, so a commit has to be in
// ProgettoCorrente before this is called.
void SwitchWayCurvesAndTakeSnapshot(AcousticEngine& engine, int16_t way, bool active)
{
    SwitchWayCurves(engine, way, active);
    TakeUndoSnapshot(engine);
}

void TakeUndoSnapshot(AcousticEngine& engine)
{
    engine.State.CopiaProgetto.m_project = engine.State.ProgettoCorrente;
    engine.Undo().DisabilitaUndo();
}
