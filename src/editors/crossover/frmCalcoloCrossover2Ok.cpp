#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/CreaFinestreFiltro.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/ViewMenu.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmCalcoloCrossover2Design.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurveSource.h"
#include "engine/FilterSynthesis.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/ReloadFilterWindows.h"
#include "widgets/BalloonTip.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/WindowsRefresh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// OK and Cancel of the crossover design dialog: the check of the entries, their storing into the
// project, and the synthesis of every way into new filter windows.

namespace {

constexpr int kBalloonTitleText = 300;
constexpr int kBalloonText = 307;
constexpr int kBalloonIcon = 16;

// The drivers' polarities by the number of ways and the order; the woofer is always "+".
QString Polarity(int way, int ways, int order)
{
    const bool inverted = (way == 0 && ways == 2 && (order == 2 || order == 3))
        || (way == 1 && ways == 3 && order == 2);
    return inverted ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace

void frmCalcoloCrossover2::RefuseField(QWidget* field)
{
    if (field)
        MarkRefusedEntry(field);
    m_s.engine.State.DialogCancelled = true;
}

void frmCalcoloCrossover2::VerificaDati()
{
    AppState& state = m_s.engine.State;
    state.DialogCancelled = false;
    using TypedValueLimits::kCutOffFrequency;
    const std::optional<float> upper = txtFt[0]->Value();
    // A lower frequency read whatever its range, to tell one too near the upper from one too low.
    const std::optional<double> lower = txtFt[1]->Number();
    const bool three = Ways() == 3;
    // The synthesis divides by Re, and a driver's Re beyond the largest any driver editor takes
    // would be stored as infinite when typed as 1e308.
    auto reRefused = [this](int w) {
        const std::optional<float> re = txtRe.at(w)->Value();
        return !re || *re <= 0;
    };

    if (!upper) {
        RefuseField(txtFt[0]);
    } else if (three && lower && (*lower >= *upper / 2 || *lower > kCutOffFrequency.highest)) {
        RefuseField(txtFt[1]);
        const LanguageTexts& t = m_s.engine.Lingua;
        m_s.balloon.ShowBalloonTip(*txtFt[1], t.LanguageString(kBalloonTitleText), t.LanguageString(kBalloonText),
                                   kBalloonIcon);
    } else if (three && !txtFt[1]->Value()) {
        // The synthesis divides by the lower frequency: the floor of the upper one applies.
        RefuseField(txtFt[1]);
    } else if (cmbOrdineFiltro->currentIndex() < 0) {
        RefuseField(cmbOrdineFiltro);
    } else if (!optAPC->isChecked() && !optCPC->isChecked() && !optCompromesso->isChecked()) {
        RefuseField(nullptr);
    } else if (optCompromesso->isChecked() && !txtAmpiezzaPicco->Value()) {
        RefuseField(txtAmpiezzaPicco);
    } else if (reRefused(0)) {
        RefuseField(txtRe[0]);
    } else if (three && reRefused(1)) {
        RefuseField(txtRe[1]);
    } else if (reRefused(2)) {
        RefuseField(txtRe[2]);
    }
}

void frmCalcoloCrossover2::cmdOk_Click()
{
    using namespace frmCalcoloCrossover2Design;
    AppState& state = m_s.engine.State;
    VerificaDati();
    if (state.DialogCancelled)
        return;
    hide();
    ApplicaDati();
    // The drivers show the curves of the Re just typed, in the new design as in an open one.
    MakeDriverCurves(m_s.engine);
    CreaFinestreFiltro(state, m_s.windows, m_s.engine.Yield);
    Progetto& p = state.ProgettoCorrente;
    for (int16_t w = 0; w < WayCount; ++w) {
        // The middle way of a two-way design has no driver, and so no curves, as when it is opened.
        DatiAltoparlante& driver = p.Altoparlante(w);
        const int16_t curves = RecordBoolean(UsesWay(w));
        driver.CurveDisponibili = curves;
        driver.RispostaPresente = curves;
        driver.ImpedenzaPresente = curves;
        m_s.engine.Results().AggiornaCurveVia(w);
    }
    CalcolaComponenti();
    Variant& reference = p.Generale(GenFrequenzaRiferimento);
    if (EmptyOrZero(reference))
        reference = p.Via(0).Parametro(ViaFtPA);

    if (state.NuovoProgettoInCorso) {
        accept();
        return;
    }
    if (m_s.engine.Yield)
        m_s.engine.Yield();
    m_s.menu.SetViewMenuEnabled(true);
    state.DialogCancelled = false;
    // With no project open the design is a new one: the command that opened the dialog completes
    // it as the wizard does, the listening geometry first, which every recomputation needs.
    if (p.Aperto != RecordFalse) {
        m_s.refresh.AggiornaFinestre(true, chkAggiornaGrafici->isChecked());
        TakeUndoSnapshot(m_s.engine);
    }
    accept();
}

void frmCalcoloCrossover2::cmdCancel_Click()
{
    m_s.engine.State.DialogCancelled = true;
    QDialog::reject();
}

void frmCalcoloCrossover2::reject() { cmdCancel_Click(); }

void frmCalcoloCrossover2::ApplicaDati()
{
    using namespace frmCalcoloCrossover2Design;
    AcousticEngine& engine = m_s.engine;
    Progetto& p = engine.State.ProgettoCorrente;
    const int ways = Ways();
    const int order = cmbOrdineFiltro->currentIndex() + 1;
    // The check of OK has taken every box read here.
    const float upper = txtFt[0]->Value().value_or(0.0f);
    const float lower = ways == 3 ? txtFt[1]->Value().value_or(0.0f) : upper;
    p.Generale(GenNumeroVie) = Variant::Integer16(static_cast<int16_t>(ways));

    struct Cut
    {
        int kind;
        float from, to;
    };
    const std::array<Cut, WayCount> cuts{{{FilterHighPass, upper, upper},
                                          {ways == 3 ? FilterBandPass : -1, lower, upper},
                                          {FilterLowPass, lower, lower}}};
    for (int16_t w = 0; w < WayCount; ++w) {
        VariantArray& settings = p.Via(w).Parametro;
        settings(ViaTipoFiltro) = Variant::Integer16(static_cast<int16_t>(cuts.at(w).kind));
        settings(ViaFtPA) = Variant::Single(cuts.at(w).from);
        settings(ViaFtPB) = Variant::Single(cuts.at(w).to);
        settings(ViaOrdine) = Variant::Integer16(static_cast<int16_t>(order));
        if (p.Altoparlante(w).Definito == RecordFalse && UsesWay(w))
            AltoparlanteIdeale(engine, w);
    }
    if (ways == 3)
        optAPC->setChecked(true);

    const LanguageTexts& t = engine.Lingua;
    for (int16_t w = 0; w < WayCount; ++w) {
        DatiAltoparlante& driver = p.Altoparlante(w);
        // A two-way design leaves the middle way without a driver: both project files tell a
        // two-way from a three-way by the midrange's Re alone, so an Re kept there would open as a
        // three-way. Going back to three ways asks for the midrange's Re again.
        driver.Parametro(ParRe) = Variant::Single(UsesWay(w) ? txtRe.at(w)->Value().value_or(0.0f) : 0.0f);
        driver.Parametro(ParNome) = Variant::Text(m_names.at(w));
        if (w == 1)
            VerificaAltoparlante(engine, 1);
        VariantArray& settings = p.Via(w).Parametro;
        if (optAPC->isChecked()) {
            settings(ViaAllineamento) = Variant::Text(t.LanguageString(kAllPassText));
        } else if (optCPC->isChecked()) {
            settings(ViaAllineamento) = Variant::Text(t.LanguageString(kConstantPowerText));
        } else {
            settings(ViaAllineamento) = Variant::Text(t.LanguageString(kCompromiseText));
            settings(ViaAmpiezzaPicco) = Variant::Single(txtAmpiezzaPicco->Value().value_or(0.0f));
        }
        for (int d = 0; d < WayCount; ++d)
            p.Altoparlante(d).Polarita = Polarity(d, ways, order);
        if (driver.Definito == RecordFalse && UsesWay(w))
            AltoparlanteIdeale(engine, w);
        p.Via(w).Attiva = RecordBoolean(txtAltoparlante.at(w)->isEnabled());
    }
}

void frmCalcoloCrossover2::CalcolaComponenti()
{
    AcousticEngine& engine = m_s.engine;
    AppState& state = engine.State;
    for (int16_t w = 0; w < WayCount; ++w)
        ProgettaFiltro(state, engine.Reporter, w);
    // Left set: the refresh that follows clears it.
    state.AggiornamentoInCorso = true;
    ReloadFilterWindows(engine, m_s.windows);
}
