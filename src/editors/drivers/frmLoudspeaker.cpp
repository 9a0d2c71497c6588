/*
 * Runs the modal editor for one way's driver, from loading its parameters to storing them.
 * Construction builds and connects the controls; setting the way index then fills the fields and
 * copies the stored curves into the window's own curve store. VerificaECalcola is the centre: it
 * reads the fields, marks the first refused one or recomputes the curves, and reports through the
 * shared DialogCancelled. The project's driver is written only after OK has passed that check,
 * with the flags the check left in m_checked. Closing ends in Unload, which records the placement
 * and clears the modal flag.
 */
#include "editors/drivers/frmLoudspeaker.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/WayColour.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/LoudspeakerChecks.h"
#include "editors/drivers/frmLoudspeakerDesign.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/DriverCurveSource.h"
#include "engine/DriverCurves.h"
#include "engine/EnvironmentIndex.h"
#include "engine/GeometryChain.h"
#include "engine/NumericHelpers.h"
#include "engine/PistonDirectivity.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/RunStep.h"
#include "files/WindowPlacementFile.h"
#include "graphs/bode/BodeGraph.h"
#include "widgets/CentreWindow.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/UnitForms.h"
#include "widgets/WheelCatcher.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>
#include <limits>

namespace {
// Language texts.
constexpr int kComputeText = 8;
constexpr int kDriverText = 16;
constexpr int kNameCaption = 17;
constexpr int kTypeText = 22;
constexpr int kResponseHeadingText = 33;
constexpr int kParametersText = 34;
constexpr int kLevelText = 65; // curve captions 65 to 68
constexpr int kImpedanceText = 67;
constexpr int kInductanceText = 124;
constexpr int kAngleText = 258;
constexpr int kMillimetreText = 297;

constexpr float kDefaultAngle = 30;
// The off-axis level derived on loading uses this angle whatever the angle box shows; the box's
// own angle counts from the next passing check on.
constexpr int16_t kLoadedOffAxisAngle = 30;
const double kLeFactor = std::sqrt(10.0); // Le referred to 1 kHz against 10 kHz

// The editor's six curves.
struct CurveLook
{
    const char* unit;
    float yMin, yRange, yMinStep, yMaxStep;
    GraphColour colour;
};
// Indexed by the curve numbers below, so the rows must stay in that order.
constexpr CurveLook kCurveLooks[] = {
    {"dB", 60, 50, 1, 5, frmLoudspeakerDesign::kBlue}, {"deg", -180, 360, 5, 45, frmLoudspeakerDesign::kBlue},
    {"ohm", 2, 20, 1, 2, frmLoudspeakerDesign::kRed},  {"deg", -180, 360, 5, 45, frmLoudspeakerDesign::kGreen},
    {"dB", 60, 50, 1, 5, frmLoudspeakerDesign::kGrey}, {"deg", -180, 360, 5, 45, frmLoudspeakerDesign::kBlue},
};
// The first four numbers do triple duty: they index the way's stored curves and, added to
// kLevelText, the caption texts, so kModulus takes text 65 + 2 = 67. Renumbering them would mix up
// curves and captions.
constexpr int kOnAxisLevel = 0, kOnAxisPhase = 1, kModulus = 2, kImpedancePhase = 3, kOffAxisLevel = 4,
              kOffAxisPhase = 5;

// The position in this list is the number stored as ParTipo, and TypeChanged compares it with
// DriverWoofer, so the order is part of the saved data.
const QStringList kTypeNames{QStringLiteral("woofer"), QStringLiteral("midrange"), QStringLiteral("tweeter")};
} // namespace

frmLoudspeaker::frmLoudspeaker(LoudspeakerEditorServices services, QWidget* parent)
    : QDialog(parent),
      m_s(services),
      m_curves(services.texts)
{
    setObjectName(QStringLiteral("frmLoudspeaker"));
    connect(&txtIndex, &WayIndexText::textChanged, this, &frmLoudspeaker::LoadWay);
    Form_Load();
}

// Unload does nothing here when done() has already run it. The graph is deleted by hand because
// m_curves is destroyed with the members, while child widgets go later, in the QWidget base: left
// to its parent, the graph would outlive the store.
frmLoudspeaker::~frmLoudspeaker()
{
    Unload();
    delete BodeGraph1; // before the store it shows
}

// ---- Load ----------------------------------------------------------------------------------

void frmLoudspeaker::Form_Load()
{
    m_s.state.DialogoModaleAperto = true;
    frmLoudspeakerDesign::SetColours(this, SharedPictures::BackColour(), Qt::white);
    setWindowIcon(QApplication::windowIcon());

    PosizioneFinestra& placement = m_s.placement;
    if (placement.Width <= 0)
        placement.Width = frmLoudspeakerDesign::TwipsX(frmLoudspeakerDesign::kDefaultWidthPixels);

    // The order matters: connecting and captioning both reach into the controls and the label and
    // field maps that BuildControls fills.
    BuildControls(this, m_s.pictures, m_curves, m_s.texts);
    ConnectControls();
    ImpostaCaptions();

    rtbDescrizione->show();
    ResizeLayout();
    // Only the width comes from the placement record; the height is the sum of the design's rows,
    // and ShowModal centres the window.
    resize(kTwips.RoundToPixelsX(placement.Width),
           kTwips.RoundToPixelsY(frmLoudspeakerDesign::kHelpTop + frmLoudspeakerDesign::kHelpHeight
                                 + frmLoudspeakerDesign::kButtonHeight + frmLoudspeakerDesign::kExtraHeight));
    if (placement.WindowState == 2)
        setWindowState(Qt::WindowMaximized);

    WheelCatcher1 = new WheelCatcher(*this);
    connect(WheelCatcher1, &WheelCatcher::MouseScroll, this, &frmLoudspeaker::MouseScroll);
}

// The handlers of the controls' signals, and the window's filter for their keys, focus and presses.
void frmLoudspeaker::ConnectControls()
{
    for (const auto& entry : txtValue) {
        QLineEdit* field = entry.second; // a lambda cannot capture a structured binding in clang 14
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [field] { EvidenziaCampo(field, false); });
    }
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, &frmLoudspeaker::TypeChanged);
    // Direction 1 walks the plus pictures and -1 the minus pictures. Both maps are keyed by
    // parameter, so a click carries the parameter and the direction to one shared handler.
    for (const int direction : {1, -1}) {
        for (const auto& step : direction > 0 ? imgPlus : imgMinus) {
            const int parameter = step.first;
            step.second->installEventFilter(this);
            connect(step.second, &ImageControl::clicked, this,
                    [this, parameter, direction] { StepPictureClick(parameter, direction); });
        }
    }
    rtbDescrizione->installEventFilter(this);
    picGrafico->installEventFilter(this);
    txtAngoloFuoriAsse->installEventFilter(this);
    connect(txtAngoloFuoriAsse, &QLineEdit::textChanged, this, &frmLoudspeaker::AngleChanged);
    connect(cmdOk, &QPushButton::clicked, this, &frmLoudspeaker::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLoudspeaker::cmdCancel_Click);
    connect(cmdCalcola, &QPushButton::clicked, this, &frmLoudspeaker::VerificaECalcola);
}

void frmLoudspeaker::ImpostaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    lblCaptionGrafico->setText(t.LanguageString(kLevelText) + QStringLiteral(" - ") + t.LanguageString(kImpedanceText));
    lblCaptionParametri->setText(t.LanguageString(kParametersText));
    lblRisposta->setText(t.LanguageString(kResponseHeadingText));
    lblImpedenza->setText(t.LanguageString(kInductanceText) + QStringLiteral(":"));
    lblVarWoofer.at(ParTipo)->setText(t.LanguageString(kTypeText));
    lblVarWoofer.at(ParNome)->setText(t.LanguageString(kNameCaption));
    lblAngoloFuoriAsse->setText(t.LanguageString(kAngleText) + QStringLiteral(" (°):"));
    // The box takes the unit its caption shows.
    txtAngoloFuoriAsse->SetCaptionUnit(UnitInCaption(lblAngoloFuoriAsse->text()));
    lblAngoloFuoriAsse->adjustSize();
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    cmdCalcola->setText(t.LanguageString(kComputeText));

    cmbTipo->setToolTip(t.LanguageString(210));
    txtValue.at(ParNome)->setToolTip(t.LanguageString(211));
    // The diameter's unit comes from the language texts, while the other tips take a fixed suffix
    // from the table, if they have one.
    for (const frmLoudspeakerDesign::NumericField& f : frmLoudspeakerDesign::kNumericFields) {
        QString tip = t.LanguageString(f.tipText);
        if (f.parameter == ParD)
            tip += QStringLiteral(" (") + t.LanguageString(kMillimetreText) + QStringLiteral(")");
        else if (f.tipSuffix)
            tip += QString::fromLatin1(f.tipSuffix);
        txtValue.at(f.parameter)->setToolTip(tip);
    }
    lblFle->setToolTip(t.LanguageString(233) + QStringLiteral(" (Hz)"));
    // Covers curves 0 to 3 only; the off-axis level's caption contains the angle and is set by
    // AngleChanged.
    for (int k = 0; k <= kImpedancePhase; ++k)
        m_curves.SetCurveCaption(k, t.LanguageString(kLevelText + k));
    CaricaTipi();
}

void frmLoudspeaker::CaricaTipi()
{
    // Filling the list selects nothing: the way load's selection is the first.
    const QSignalBlocker quiet(cmbTipo);
    cmbTipo->clear();
    cmbTipo->setEnabled(true);
    cmbTipo->addItems(kTypeNames);
    // Adding items to an empty combo box makes the first one current, so the selection is taken
    // back to none.
    cmbTipo->setCurrentIndex(-1);
}

// Gives the six curves their units, ranges and colours again on each load of a way, before any
// values are copied in.
void frmLoudspeaker::ImpostaGrafico()
{
    for (int k = 0; k <= kOffAxisPhase; ++k) {
        const CurveLook& look = kCurveLooks[k];
        m_curves.CurveSet(k, QString::fromLatin1(look.unit), 0, false, look.yMin, look.yRange, look.yMinStep,
                          look.yMaxStep, QString(), look.colour, 0);
        m_curves.SetCurveVisible(k, k != kOnAxisPhase);
    }
    // Each of the graph's three scales follows one curve: the on-axis level, the impedance phase
    // and the impedance modulus.
    m_curves.SetScaleCurve(0, kOnAxisLevel);
    m_curves.SetScaleCurve(1, kImpedancePhase);
    m_curves.SetScaleCurve(2, kModulus);
    m_curves.SetPropertiesFile(QString());
    for (int k = 0; k <= kOffAxisLevel; ++k)
        m_curves.SetCurvePermanent(k, false);
}

// ---- The way -------------------------------------------------------------------------------

int16_t frmLoudspeaker::Way() const { return static_cast<int16_t>(ReadNumberText(txtIndex.text())); }

// Gives null for a parameter without a line edit, such as ParTipo. LoadWay relies on this when it
// walks through every parameter index.
QLineEdit* frmLoudspeaker::Field(int parameter) const
{
    const auto it = txtValue.find(parameter);
    return it == txtValue.end() ? nullptr : it->second;
}

// Meant for the numeric parameters only: the name's field is a plain line edit, for which the cast
// gives null, and at() throws for a parameter without a field.
float frmLoudspeaker::Number(int parameter) const
{
    // A text that is no whole number holds no value: every check refuses it, in its own order.
    const auto* box = qobject_cast<const NumberBox*>(txtValue.at(parameter));
    return static_cast<float>(box->Number().value_or(std::numeric_limits<double>::quiet_NaN()));
}

// Fills the window from the project when the way index changes. The fields come before the curves
// because the off-axis level is derived from the diameter as its box shows it.
void frmLoudspeaker::LoadWay(const QString& text)
{
    if (text.isEmpty())
        return;
    const int16_t way = Way();
    const DatiAltoparlante& driver = m_s.state.ProgettoCorrente.Altoparlante(way);
    ImpostaGrafico();

    const VariantArray& env = m_s.state.Environment;
    const float setting = env(EnvAngoloFuoriAsse).ToSingle();
    // A setting of zero or less is replaced in the box by 30 degrees; the setting itself stays as
    // it is until OK.
    txtAngoloFuoriAsse->ShowValue(setting);
    if (txtAngoloFuoriAsse->Number().value_or(0) <= 0)
        txtAngoloFuoriAsse->ShowValue(static_cast<float>(kDefaultAngle));

    for (int parameter = 0; parameter <= VariantArray::LastIndex; ++parameter) {
        const Variant& value = driver.Parametro(parameter);
        if (parameter == ParTipo) {
            // Only a whole number within the list selects a type: 2 gives the tweeter, while 1.5
            // or 3 leaves nothing selected. In a new window lblFle is still empty at this point,
            // so TypeChanged sets the label and does not convert Le.
            const double type = value.ToDouble();
            cmbTipo->setCurrentIndex(
                type >= 0 && type < kTypeNames.size() && type == std::floor(type) ? static_cast<int>(type) : -1);
        } else if (auto* box = qobject_cast<NumberBox*>(Field(parameter))) {
            // A NumberBox is a line edit too, so it has to be tested first; the plain branch below
            // is left for the name.
            box->ShowValue(ExactNumberText(value.ToSingle()), value.ToSingle());
        } else if (QLineEdit* field = Field(parameter)) {
            field->setText(value.ToText());
        }
    }
    CaricaCurveAltoparlanteOProgetto(way);
    for (int k : {kOnAxisLevel, kModulus, kImpedancePhase, kOffAxisLevel})
        m_curves.SetCurveEnabled(k, true);
    m_curves.SetCurveEnabled(kOnAxisPhase, false);
    m_curves.SetCurvesChanged(true);
    ShowDriverName(driver.Parametro(ParNome).ToText());
}

// The window's title and the graph's titles name the driver.
void frmLoudspeaker::ShowDriverName(const QString& name)
{
    // Ways count from 0 inside the program and from 1 in the title, so way 0 is shown as 1.
    setWindowTitle(m_s.texts.LanguageString(kDriverText) + QStringLiteral(" %1 - ").arg(Way() + 1) + name);
    m_curves.SetTitle(name);
    m_curves.SetPrintTitle(name);
}

// Puts a held name and Re over the loaded ones. It has to follow SetIndex, whose load would write
// over them. Without a number for Re only its text is shown, and the next check then judges that
// text. Curves are not recomputed here.
void frmLoudspeaker::ShowHeldValues(const HeldDriverValues& held)
{
    txtValue.at(ParNome)->setText(held.name);
    auto* re = qobject_cast<NumberBox*>(txtValue.at(ParRe));
    if (held.re)
        re->ShowValue(held.reText, *held.re);
    else
        re->setText(held.reText);
    ShowDriverName(held.name);
}

void frmLoudspeaker::CaricaCurveAltoparlanteOProgetto(int16_t way)
{
    const CurveVia& stored = m_s.state.CurveAltoparlanti(way);
    // Points() is used as the last index, not as a count, so the loops include it.
    const int last = m_curves.Points();
    for (int k = 0; k <= kImpedancePhase; ++k)
        for (int i = 0; i <= last; ++i)
            m_curves.SetCurves(k, i, stored.Valore(k)(i));
    // The box holds millimetres and the directivity takes metres: 165 becomes 0.165. The piston's
    // result is added to the on-axis level in dB, so 90 dB and -3 dB give 87 dB; the on-axis curve
    // must therefore be copied first.
    const float diameter = Number(ParD) / 1000;
    for (int i = 0; i <= last; ++i) {
        const Complesso piston = DirettivitaPistone(diameter, m_curves.Frequency(i), kLoadedOffAxisAngle);
        m_curves.SetCurves(kOffAxisLevel, i, static_cast<float>(m_curves.Curves(kOnAxisLevel, i) + piston.Re));
    }
    m_curves.SetCurvesChanged(true);
}

void frmLoudspeaker::TypeChanged(int index)
{
    const QString woofer = QStringLiteral("1k");
    const QString others = QStringLiteral("10k");
    if (index < 0)
        return;
    const bool isWoofer = index == DriverWoofer;
    // lblFle tells at which frequency the shown Le holds, so Le is converted only when the label
    // shows the other one. An Le of 0.50 at 10k becomes 0.50 x 3.162 = 1.58 for a woofer at 1k,
    // and the way back divides. Going from midrange to tweeter changes nothing, as both use 10k.
    if (lblFle->text() == (isWoofer ? others : woofer)) {
        const double le = Number(ParLe);
        const auto changed = static_cast<float>(isWoofer ? le * kLeFactor : le / kLeFactor);
        // The text is rounded to two decimals, but the box is also handed the unrounded number.
        qobject_cast<NumberBox*>(txtValue.at(ParLe))->ShowValue(FormatDecimals(changed, 2), changed);
        VerificaECalcola();
    }
    // The label changes last because the test above needs the old text. StoreDriver later reads
    // ParFLe from it.
    lblFle->setText(isWoofer ? woofer : others);
}

void frmLoudspeaker::AngleChanged()
{
    EvidenziaCampo(txtAngoloFuoriAsse, false);
    // The caption follows each edit of the box, with an empty or unreadable angle shown as 0, so
    // it can name an angle whose curve has not been computed yet.
    m_curves.SetCurveCaption(kOffAxisLevel,
                             m_s.texts.LanguageString(kLevelText) + QStringLiteral(" ")
                                 + FormatDecimals(txtAngoloFuoriAsse->Number().value_or(0), 0) + QStringLiteral("°"));
}

// ---- Check and curves ----------------------------------------------------------------------

LoudspeakerFieldValues frmLoudspeaker::FieldValues() const
{
    LoudspeakerFieldValues v;
    v.nameEmpty = txtValue.at(ParNome)->text().isEmpty();
    v.type = cmbTipo->currentIndex();
    v.D = Number(ParD);
    v.Re = Number(ParRe);
    v.Le = Number(ParLe);
    v.Fs = Number(ParFs);
    v.Qts = Number(ParQts);
    v.Qms = Number(ParQms);
    v.Spl = Number(ParSpl);
    v.Fa = Number(ParFa);
    v.Qa = Number(ParQa);
    v.slope = Number(ParPendenza);
    return v;
}

void frmLoudspeaker::VerificaECalcola()
{
    AppState& state = m_s.state;
    // Cleared at the start because callers read it as the result: a refusal left from an earlier
    // check must not stop an OK that now passes.
    state.DialogCancelled = false;
    if (txtIndex.text().isEmpty())
        return;
    const LoudspeakerFieldValues values = FieldValues();
    const std::optional<float> typedAngle = txtAngoloFuoriAsse->Value();
    // The driver's fields are judged before the angle, so at most one entry is marked in each run.
    // A refusal leaves the curves and m_checked as they were.
    if (const std::optional<int> refused = FirstRefusedField(values)) {
        if (QLineEdit* field = *refused == ParTipo ? nullptr : Field(*refused))
            MarkRefusedEntry(field);
        state.DialogCancelled = true;
        return;
    }
    if (!typedAngle) {
        MarkRefusedEntry(txtAngoloFuoriAsse);
        state.DialogCancelled = true;
        return;
    }
    float angle = *typedAngle;
    // An angle outside the range is corrected, not refused: -5 becomes 0 and 120 becomes 90.
    // Writing the text back also runs AngleChanged, which brings the curve's caption into line.
    if (angle < 0) {
        angle = 0;
        txtAngoloFuoriAsse->setText(QStringLiteral("0"));
    } else if (angle > 90) {
        angle = 90;
        txtAngoloFuoriAsse->setText(QStringLiteral("90"));
    }
    // Re decides whether the way has a driver at all. With Re at 0 the check still passes, but the
    // graph keeps the curves it had.
    if (values.Re > 0) {
        ComputeCurves(values, angle);
        m_checked = {true, true};
    } else {
        // No driver on the way: nothing to compute, and the way keeps its switch until OK.
        m_checked = {false, false};
    }
}

// Writes only into the editor's own store, so Cancel has nothing to undo in the project. The same
// response routine runs twice, at 0 degrees and at the angle rounded to a whole degree, and fills
// a level and a phase each time; both phases are then disabled.
void frmLoudspeaker::ComputeCurves(const LoudspeakerFieldValues& v, float angle)
{
    RoutineErrors errors(m_s.state, m_s.engine.Reporter, QStringLiteral("VerificaECalcola"));
    RunStep(errors, [&] {
        const auto type = static_cast<int16_t>(v.type);
        CurvaRispostaAltoparlante(v.D, v.Fs, v.Qts, v.Spl, v.Fa, v.Qa, v.slope, type, 0, kOnAxisLevel, kOnAxisPhase,
                                  m_curves);
        CurvaRispostaAltoparlante(v.D, v.Fs, v.Qts, v.Spl, v.Fa, v.Qa, v.slope, type, WholeDegree(angle), kOffAxisLevel,
                                  kOffAxisPhase, m_curves);
        m_curves.SetCurveEnabled(kOnAxisPhase, false);
        CurvaImpedenzaAltoparlante(v.Fs, v.Qts, v.Qms, v.Re, v.Le, type, kModulus, kImpedancePhase, m_curves);
    });
    m_curves.SetCurveEnabled(kOffAxisPhase, false);
    m_curves.SetCurvesChanged(true);
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmLoudspeaker::cmdOk_Click()
{
    AppState& state = m_s.state;
    // The setting takes the angle as typed, before the check brings it into 0 to 90; one that the
    // check refuses is not taken.
    if (const std::optional<float> typedAngle = txtAngoloFuoriAsse->Value())
        state.Environment(EnvAngoloFuoriAsse) = Variant::Single(*typedAngle);
    VerificaECalcola();
    // After a refusal the window stays open with the entry marked and nothing of the driver
    // stored.
    if (state.DialogCancelled)
        return;
    hide();
    const int16_t way = Way();
    // The driver is stored first because the steps after it work on the project. The undo snapshot
    // comes after the recalculation, so that it holds the finished state, and accept() leads
    // through done() to Unload.
    StoreDriver(way);
    GeometryChain(m_s.engine);
    VerificaAltoparlante(m_s.engine, way);
    UpdateFilterWindow(way);
    CalcolaCurve(m_s.engine, -1, false);
    TakeUndoSnapshot(m_s.engine);
    accept();
}

void frmLoudspeaker::StoreDriver(int16_t way)
{
    AppState& state = m_s.state;
    Progetto& project = state.ProgettoCorrente;
    DatiAltoparlante& driver = project.Altoparlante(way);
    VariantArray& params = driver.Parametro;
    // The index cannot be -1 here, since OK comes this far only after the check has refused a
    // missing type.
    params(ParTipo) = Variant::Integer16(static_cast<int16_t>(cmbTipo->currentIndex()));
    if (state.FiltroInizializzato.at(way))
        m_s.engine.Filters().SetTypeCaption(way, cmbTipo->currentText());
    params(ParNome) = Variant::Text(txtValue.at(ParNome)->text());
    // The label's number is in kHz: "1k" is stored as 1000 and "10k" as 10000.
    params(ParFLe) = Variant::Double(1000.0 * TextToNumber(lblFle->text()));
    for (const frmLoudspeakerDesign::NumericField& f : frmLoudspeakerDesign::kNumericFields)
        params(f.parameter) = Variant::Single(Number(f.parameter));

    // The flags of the last check go in with the parameters they were found for.
    const int16_t defined = RecordBoolean(m_checked.defined);
    // The four flags stand or fall together: a driver with Re at 0 is stored as undefined, without
    // curves, response or impedance.
    driver.Definito = driver.CurveDisponibili = driver.RispostaPresente = driver.ImpedenzaPresente = defined;
    // The way's switch is only ever turned on here. Removing the driver does not turn it off.
    if (m_checked.activateWay)
        project.Via(way).Attiva = RecordTrue;

    // The curves of the parameters stored, which the editor's graph shows; a driver left with the
    // parameters its file gave keeps the file's curves.
    if (driver.Definito != RecordFalse)
        MakeDriverCurves(m_s.engine);
}

void frmLoudspeaker::UpdateFilterWindow(int16_t way)
{
    // Both the lookup function and the window it returns may be absent; then there is no switch to
    // set.
    frmFiltro* window = m_s.filterWindow ? m_s.filterWindow(way) : nullptr;
    if (!window)
        return;
    // The switch is read back from the project, so this has to run after StoreDriver.
    const bool active = m_s.state.ProgettoCorrente.Via(way).Attiva != RecordFalse;
    SetWaySwitch(*window, m_s.state, active, active);
}

void frmLoudspeaker::cmdCancel_Click()
{
    m_s.state.DialogCancelled = true;
    reject();
}

bool frmLoudspeaker::ShowModal()
{
    CentreOnScreen(*this);
    return exec() == QDialog::Accepted;
}

// accept() and reject() both end here, so the placement is recorded on either way out, before the
// dialog finishes.
void frmLoudspeaker::done(int result)
{
    Unload();
    QDialog::done(result);
}

void frmLoudspeaker::Unload()
{
    // Called from done() and again from the destructor; the flag keeps the second call from
    // recording the placement twice or clearing a modal flag that another window has set since.
    if (m_unloaded)
        return;
    m_unloaded = true;
    PosizioneFinestra& p = m_s.placement;
    p.Width = frmLoudspeakerDesign::TwipsX(width());
    p.Height = frmLoudspeakerDesign::TwipsY(height());
    p.Left = frmLoudspeakerDesign::TwipsX(x());
    p.Top = frmLoudspeakerDesign::TwipsY(y());
    // 1 stands for minimized, 2 for maximized and 0 for normal; Form_Load acts on 2 alone.
    p.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    m_curves.SaveProperties();
    m_s.state.DialogoModaleAperto = false;
}
