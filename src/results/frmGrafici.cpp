/*
 * Runs the results window: three tabs holding the Bode graphs and the polar graph, with the boxes
 * and switches that change the project behind them. The constructor builds the controls before it
 * connects them, and loads captions and presets last, because each step uses what the earlier ones
 * made. User actions arrive through Qt signals or through eventFilter, change the shared
 * application state and, where the results depend on it, start a recompute in the engine. The
 * curves live in the engine's graph stores, which Form_Unload saves to the preset files that
 * ImpostaGrafici assigned.
 */
#include "results/frmGrafici.h"

#include "base/LanguageTexts.h"
#include "base/SettingsFileSave.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/MessageBoxService.h"
#include "files/SettingsNotSavedBox.h"
#include "files/UserFolders.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/PolarGraph.h"
#include "results/CurveColours.h"
#include "results/GraphMenu.h"
#include "results/ResultCurveSetup.h"
#include "results/ScaleBadge.h"
#include "results/TabImage.h"
#include "results/frmGraficiDesign.h"
#include "widgets/FitLabelText.h"
#include "widgets/ImageControl.h"
#include "widgets/KeyPreview.h"
#include "widgets/KeyboardLanding.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/UnitForms.h"
#include "widgets/WindowsRefresh.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

GraphColour BackColour(const QWidget* widget) { return FromQColor(widget->palette().color(QPalette::Window)); }

} // namespace

// The caption drag gets two lambdas instead of values, so the widget to move (the parent if there
// is one, else this window) and the test for separate windows are worked out when asked for, and
// follow a later change of parent or layout.
frmGrafici::frmGrafici(ResultsWindowServices services, QWidget* parent)
    : QWidget(parent),
      m_s(services),
      m_captionDrag([this] { return parentWidget() ? parentWidget() : static_cast<QWidget*>(this); },
                    [this] { return m_s.state.Environment(EnvLayout).ToInteger() == ModoFinestreSeparate; })
{
    // Closing only hides the window: its controls stay valid for the code that holds pointers to
    // it, until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    frmGraficiDesign::SetBackColour(this, 0xF0F0F0);
    resize(kTwips.RoundToPixelsX(DesignWidth), kTwips.RoundToPixelsY(DesignHeight));
    // The window's texts are drawn small, as its fields and frames are sized for.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    ApplyResultsDesignSettings(Graphs());
    BuildControls(this, Graphs(), m_s.texts, m_pictures);
    SetUndoEnabled(false);
    ConnectControls();
    Form_Load();
}

frmGrafici::~frmGrafici() = default;

// The returned struct is const but the stores it refers to are not: callers change curves, colours
// and titles through it, and the engine works on the same stores.
const ResultGraphs& frmGrafici::Graphs() const { return m_s.engine.Graphs; }

void frmGrafici::ConnectControls()
{
    for (BodeGraph* graph : m_bodeGraphs)
        if (m_s.graphHost.Complete())
            graph->SetHost(m_s.graphHost);
    if (m_s.graphHost.Complete())
        m_polarGraph->SetHost(m_s.graphHost);

    for (QCheckBox* box : {chkFlagFiltro, chkFlagRisposta, chkFlagImpedenza, chkFlagPavimento})
        connect(box, &QCheckBox::toggled, this, [this, box] { CurveFamilySwitch(box); });
    for (std::size_t i = 0; i < imgTab.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(imgTab[i], &ImageControl::clicked, this, [this, index] { imgTab_Click(index); });
        connect(imgTab[i], &TabImage::StepRequested, this, [this, index](int direction) { StepTab(index, direction); });
        picTabPanel[i]->installEventFilter(this);
    }
    for (QWidget* box : {picGraph1, picGraph2, picGraph3})
        box->installEventFilter(this);
    connect(lbl50dB, &ScaleBadge::clicked, this, [this] { lbl50dB_Click(); });
    connect(lbl5dB, &ScaleBadge::clicked, this, [this] { lbl5dB_Click(); });
    // Tab goes along the response tab as it reads: the listening-position boxes, then the scale.
    setTabOrder(txtAngolo_Orizzontale_mic[0], lbl50dB);
    setTabOrder(lbl50dB, lbl5dB);
    // Where the keyboard lands when the program brings the window forward (a start, Ctrl+Tab): the
    // tab strip, whose keys change which graph shows and nothing of the design. It is the
    // window's first stop in Tab order, where the toolkit puts the focus of a window it activates.
    // With the graphs in windows of their own the strip is hidden, and every other control here
    // changes something with a stray key (a switch, the scale, a box): the response graph shown,
    // whose keys only move its cursor, takes the keyboard instead.
    SetKeyboardLandings(*this, {imgTab[0], imgTab[1], imgTab[2], m_bodeGraphs[0], m_bodeGraphs[2]});
    LeadTabOrder(*this, {imgTab[0], imgTab[1], imgTab[2]});

    // textEdited comes only from the user's typing, while textChanged also follows a setText from
    // the program. Recording the box here lets the change handlers connected below tell the two
    // apart.
    for (NumberBox* box : AllFields()) {
        // Remembers the box the user types into, for the change handler that follows at once.
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_typedInto = box; });
        box->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i)
        connect(txtDistanza_mic[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { txtDistanza_mic_Change(i); });
    for (NumberBox* box : txtAngolo_Orizzontale_mic)
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtAngolo_Orizzontale_mic_Change(box); });
    connect(txtAngolo_Verticale_mic, &QLineEdit::textChanged, this, [this] { txtAngolo_Verticale_mic_Change(); });
    connect(txtFVert, &QLineEdit::textChanged, this, [this] { txtFVert_Change(); });
    connect(this, &frmGrafici::FRefChanged, this, [this] { SettaTitoliGrafici(); });
    connect(imgAggiornaGrafici, &ImageControl::clicked, this, [this] { AzzeraMemoriaGrafici(Graphs()); });
    connect(imgUndo, &ImageControl::clicked, this, [this] { imgUndo_Click(); });
    connect(m_polarGraph, &PolarGraph::HistoryCleared, this, [this] { ShowReferenceLevel(); });
    // Once the flag is cleared, Form_Unload saves the curve's visibility as it stands instead of
    // turning the curve on first.
    connect(m_polarGraph, &PolarGraph::PropertiesChanged, this, [this] {
        // What the dialog's curve ticks show now is the user's own choice.
        m_polarHiddenByEmptiedBox = false;
        AggiornaColoriCornici();
    });
    // The index names the graph: 0 response, 1 impedance, 2 fine. The properties handler needs it
    // to know which colours were edited; a visibility change is handled alike for all three.
    for (int i = 0; i < 3; ++i) {
        connect(m_bodeGraphs[static_cast<std::size_t>(i)], &BodeGraph::PropertiesChanged, this,
                [this, i] { BodeGraph1_PropertiesChanged(i); });
        connect(m_bodeGraphs[static_cast<std::size_t>(i)], &BodeGraph::CurveVisibleChanged, this,
                [this] { BodeGraph1_CurveVisibleChanged(); });
    }
    for (QWidget* control : std::initializer_list<QWidget*>{imgAggiornaGrafici, imgUndo, lbl50dB, lbl5dB, imgCaption,
                                                            lblCaption, imgTab[0], imgTab[1], imgTab[2]})
        control->installEventFilter(this);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter could
    // not colour a tab's caption as the pointer passes over its picture.
    for (ImageControl* tab : imgTab)
        tab->setMouseTracking(true);
    // The captions lie in front of the tab pictures and take the clicks that land on them, so
    // eventFilter turns a release on a caption into a tab selection.
    for (QLabel* tab : lblTab)
        tab->installEventFilter(this);
    // Installed last, so that the shortcuts see every key before the fields' own handling.
    new KeyPreview(*this, m_s.shortcuts);
}

// A box missing from this list would get neither the m_typedInto record nor the Enter and Escape
// handling of eventFilter.
std::array<NumberBox*, 6> frmGrafici::AllFields() const
{
    return {txtDistanza_mic[0],           txtDistanza_mic[1],           txtAngolo_Verticale_mic,
            txtAngolo_Orizzontale_mic[0], txtAngolo_Orizzontale_mic[1], txtFVert};
}

// ImpostaGrafici comes before the first tab is selected, so the graphs have their curves and
// presets when a panel is shown. imgTab_Click(0) then sets the visible panel, the stacking and the
// keyboard's stop for the first time.
void frmGrafici::Form_Load()
{
    setWindowIcon(QApplication::windowIcon());
    imgCaption->setPicture(m_s.shared.imgCaptionDark());
    InizializzaCaptions();
    ImpostaGrafici();
    imgTab_Click(0);
}

QString frmGrafici::PresetFile(const QString& name) const
{
    // Without the program's settings folder there is nowhere to keep the presets: none is read
    // or written, rather than one in whatever folder happens to be current.
    const QString folder = m_s.folders.SettingsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// Says nothing when the file is whole or when the host has no message service. The box names both
// the settings file and the copy kept of the damaged one; gaveNothing selects text 332, otherwise
// text 327 is shown.
void frmGrafici::TellOfDamagedSettingsFile(bool damaged, bool gaveNothing, const QString& presetFile) const
{
    // The box says that settings were kept only when the file gave some.
    constexpr int kSomeKeptText = 327;
    constexpr int kNoneTakenText = 332;
    if (!damaged || !m_s.graphHost.messages)
        return;
    const QString file = SettingsLineReader::SettingsFilePath(presetFile);
    // Both paths go into a single arg call. With two chained calls, a folder name containing "%2"
    // would be taken for a placeholder when the second path is filled in.
    m_s.graphHost.messages->Show(
        m_s.texts.LanguageString(gaveNothing ? kNoneTakenText : kSomeKeptText)
            .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(DamagedSettingsCopyPath(file))),
        MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::Ok);
}

// The cause comes first here and the path first in Tell. Both are strings, so a swapped pair would
// still compile.
void frmGrafici::TellOfUnsavedSettingsFile(const QString& cause, const QString& path, bool changed) const
{
    if (m_s.settingsNotSaved)
        m_s.settingsNotSaved->Tell(path, cause, changed);
}

// Order matters here: SetUpResultCurves lays down the curves' own settings, the preset files then
// override them, and what must hold whatever a preset says is set after its file. That is why the
// polar curve's width is set before its preset and the fine graph's curve scale after. The picture
// box takes its back colour from the response graph once that graph's preset is known.
void frmGrafici::ImpostaGrafici()
{
    const ResultGraphs& graphs = Graphs();
    SetUpResultCurves(graphs);
    graphs.Response.SetPropertiesFile(PresetFile(QStringLiteral("grafon0")));
    graphs.Impedance.SetPropertiesFile(PresetFile(QStringLiteral("grafon1")));
    graphs.FineResponse.SetPropertiesFile(PresetFile(QStringLiteral("grafon2")));
    frmGraficiDesign::SetBackColour(picGraph1, graphs.Response.BackColor());
    graphs.Response.SetRangeEnabled(false);
    graphs.Response.SetRangeColor(255);
    graphs.VerticalPolar.SetRangeEnabled(false);
    graphs.VerticalPolar.SetRangeColor(255);
    // Whatever the fine graph's preset says, its total level takes a scale set in its dialog.
    graphs.FineResponse.SetEnableCurveScale(CurvaGrafico::TotalLevel, true);
    graphs.VerticalPolar.SetCurveWidth(0, 1);
    graphs.VerticalPolar.SetPropertiesFile(PresetFile(QStringLiteral("grafon10")));
    // The user is told only after all four presets have been dealt with, so every graph is set up
    // before the first box opens.
    TellOfDamagedSettingsFile(graphs.Response.SettingsFileDamaged(), graphs.Response.SettingsFileGaveNothing(),
                              PresetFile(QStringLiteral("grafon0")));
    TellOfDamagedSettingsFile(graphs.Impedance.SettingsFileDamaged(), graphs.Impedance.SettingsFileGaveNothing(),
                              PresetFile(QStringLiteral("grafon1")));
    TellOfDamagedSettingsFile(graphs.FineResponse.SettingsFileDamaged(), graphs.FineResponse.SettingsFileGaveNothing(),
                              PresetFile(QStringLiteral("grafon2")));
    TellOfDamagedSettingsFile(graphs.VerticalPolar.SettingsFileDamaged(),
                              graphs.VerticalPolar.SettingsFileGaveNothing(), PresetFile(QStringLiteral("grafon10")));
    AllowResultGraphEdits(graphs);
    AggiornaColoriCornici();
    // Must follow AggiornaColoriCornici, which gives this label kReferenceRed on a light ground:
    // at start the polar curve's colour replaces it, until the frames are next recoloured on a
    // light ground.
    frmGraficiDesign::SetTextColour(lblFRef, graphs.VerticalPolar.CurveColor(0));
}

void frmGrafici::Form_Unload()
{
    const ResultGraphs& graphs = Graphs();
    // Each graph's box says whether a change of its settings is lost.
    const auto tellNotSaved = [this](bool changed) -> FileErrorHandler {
        // The changed flag is asked of the store before SaveProperties runs and is captured by
        // value, so the box describes the state before the save.
        return [this, changed](const QString& cause, const QString& path) {
            TellOfUnsavedSettingsFile(cause, path, changed);
        };
    };
    for (const BodeCurveStore* graph : {&graphs.Response, &graphs.Impedance, &graphs.FineResponse})
        graph->SaveProperties(tellNotSaved(graph->SettingsChangedSinceLoad()));
    // The file keeps the visibility the user gave the polar curve, not the one an empty box lent it.
    if (m_polarHiddenByEmptiedBox)
        graphs.VerticalPolar.SetCurveVisible(0, true);
    graphs.VerticalPolar.SaveProperties(tellNotSaved(graphs.VerticalPolar.SettingsChangedSinceLoad()));
}

// Reads the layout at each call: it decides between the two window captions and between two and
// three tabs. Texts come from the language by position, except "Undo", "50 dB" and "Fine", which
// are fixed.
void frmGrafici::InizializzaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    const auto ls = [&t](int n) { return t.LanguageString(n); };
    const int layout = m_s.state.Environment(EnvLayout).ToInteger();
    const ResultGraphs& graphs = Graphs();

    frmGraficiDesign::SetAutoSizeCaption(
        lblCaption,
        ls(layout == ModoFinestreSeparate ? frmGraficiDesign::kCaptionSeparate : frmGraficiDesign::kCaption));
    const std::array<QString, 3> tabs = TabCaptions(layout == ModoSchermoPiccolo ? TabArrangement::ThreeTabs
                                                                                 : TabArrangement::TwoTabs);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        SetTabCaption(static_cast<int>(i), tabs[i]);

    const auto flag = [&](QLabel* label, QCheckBox* box, int caption, int tip) {
        frmGraficiDesign::SetAutoSizeCaption(label, ls(caption));
        label->setToolTip(ls(tip));
        box->setToolTip(ls(tip));
    };
    flag(lblFlagRisposta, chkFlagRisposta, frmGraficiDesign::kResponseWord, frmGraficiDesign::kResponseTip);
    flag(lblFlagFiltro, chkFlagFiltro, frmGraficiDesign::kFilterWord, frmGraficiDesign::kFilterTip);
    flag(lblFlagImpedenza, chkFlagImpedenza, frmGraficiDesign::kImpedanceWord, frmGraficiDesign::kImpedanceTip);
    flag(lblFlagPavimento, chkFlagPavimento, frmGraficiDesign::kFloorWord, frmGraficiDesign::kFloorTip);
    frmGraficiDesign::SetAutoSizeCaption(lblScala, ls(frmGraficiDesign::kScaleWord) + QLatin1Char(':'));
    imgAggiornaGrafici->setToolTip(ls(frmGraficiDesign::kRefreshTip));
    imgUndo->setToolTip(QStringLiteral("Undo"));

    graphs.Response.SetTitle(ls(frmGraficiDesign::kCaptionSeparate));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalLevel, ls(frmGraficiDesign::kTotalLevel));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalPhase, ls(frmGraficiDesign::kTotalPhase));
    graphs.Response.SetCurveCaption(CurvaGrafico::ReverberantField, ls(frmGraficiDesign::kReverberantField));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalInRoom, ls(frmGraficiDesign::kTotalInRoom));
    graphs.FineResponse.SetTitle(ls(frmGraficiDesign::kCaptionSeparate));
    graphs.FineResponse.SetCurveCaption(CurvaGrafico::TotalLevel, ls(frmGraficiDesign::kTotalLevel));
    graphs.FineResponse.SetCurveCaption(CurvaGrafico::TotalPhase, ls(frmGraficiDesign::kTotalPhase));
    graphs.Impedance.SetTitle(ls(frmGraficiDesign::kImpedanceWord));
    lbl50dB->SetCaption(QStringLiteral("50 dB"));
    lbl5dB->SetCaption(QStringLiteral("Fine"));
    graphs.Impedance.SetCurveCaption(CurvaGrafico::TotalImpedanceModulus, ls(frmGraficiDesign::kTotalImpedance));
    graphs.Impedance.SetCurveCaption(CurvaGrafico::TotalImpedancePhase, ls(frmGraficiDesign::kTotalPhase));
    frmGraficiDesign::SetAutoSizeCaption(lblRef, ls(frmGraficiDesign::kReferenceWord) + QStringLiteral(" (dB):"));
    fraMicrofono->setTitle(ls(frmGraficiDesign::kMicrophoneWord));
    frmGraficiDesign::SetAutoSizeCaption(lblVert, ls(frmGraficiDesign::kPolarFrequencyWord) + QStringLiteral(" (Hz):"));
    const QString centimetres = QStringLiteral(" (") + ls(frmGraficiDesign::kCentimetres) + QStringLiteral("):");
    frmGraficiDesign::SetAutoSizeCaption(lblDistanza[0], ls(frmGraficiDesign::kListeningDistanceText) + centimetres);
    frmGraficiDesign::SetAutoSizeCaption(lblDistanza[1], ls(frmGraficiDesign::kPolarDistance) + centimetres);
    const QString degrees = QStringLiteral(" (\u00B0):");
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(frmGraficiDesign::kHorizontalAngle) + degrees);
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloOrizzontale[1], ls(frmGraficiDesign::kHorizontalAngle) + degrees);
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloVerticale, ls(frmGraficiDesign::kVerticalAngle) + degrees);
    // Each box takes the unit its caption shows ("140 cm", "-3,5°").
    const std::pair<QLabel*, NumberBox*> captioned[] = {
        {lblDistanza[0], txtDistanza_mic[0]},
        {lblDistanza[1], txtDistanza_mic[1]},
        {lblAngoloOrizzontale[0], txtAngolo_Orizzontale_mic[0]},
        {lblAngoloOrizzontale[1], txtAngolo_Orizzontale_mic[1]},
        {lblAngoloVerticale, txtAngolo_Verticale_mic},
        {lblVert, txtFVert},
    };
    // The unit is read back from the label's finished text, so this loop must come after all the
    // captions are set: a label ending in "(cm):" gives its box "cm" in whatever language is
    // loaded.
    for (const auto& [label, box] : captioned)
        box->SetCaptionUnit(UnitInCaption(label->text()));
    SistemaTextBoxGrafico();
    graphs.VerticalPolar.SetTitle(ls(frmGraficiDesign::kPolarTitle));
    graphs.VerticalPolar.SetCurveCaption(0, ls(frmGraficiDesign::kPolarCurve));
    // Comes last, because the auto-sized captions above have changed their widths.
    LayOutWindow();
}

// The frames take the polar graph's back colour first, and the text colour is then chosen from
// what the reference frame really shows, so the two steps can't be exchanged. A luminance of 128
// counts as light, 127 as dark. lblFRef is left out of the list because it follows its own rule.
void frmGrafici::AggiornaColoriCornici()
{
    const GraphColour back = Graphs().VerticalPolar.BackColor();
    frmGraficiDesign::SetBackColour(fraMicrofono, back);
    frmGraficiDesign::SetBackColour(fraRiferimento, back);
    const bool light = LuminositaColore(BackColour(fraRiferimento)) >= 128;
    const GraphColour text = TextColourOn(BackColour(fraRiferimento));
    for (QWidget* widget : std::initializer_list<QWidget*>{fraMicrofono, fraRiferimento, lblDistanza[1],
                                                           lblAngoloOrizzontale[1], lblRef, lblVert})
        frmGraficiDesign::SetTextColour(widget, text);
    // On a dark ground the value keeps its own white back colour, and the polar curve's colour
    // that the set-up gave it.
    if (light)
        frmGraficiDesign::SetTextColour(lblFRef, frmGraficiDesign::kReferenceRed);
}

void frmGrafici::ShowReferenceLevel()
{
    SetFRef(FormatDecimals(static_cast<double>(Graphs().VerticalPolar.Reference()), 2));
}

QString frmGrafici::FRef() const { return m_fRef; }

// The label is written at each call, but FRefChanged goes out only when the text differs, so the
// graph titles are not rebuilt for an unchanged level. m_fRef is stored before the signal, so a
// slot that reads FRef() gets the new text.
void frmGrafici::SetFRef(const QString& text)
{
    lblFRef->setText(text);
    if (text == m_fRef)
        return;
    m_fRef = text;
    emit FRefChanged();
}

void frmGrafici::SetUndoEnabled(bool enabled)
{
    imgUndo->setPicture(enabled ? m_pictures.imgUndoEnabled() : m_pictures.imgUndoDisabled());
    imgUndo->setEnabled(enabled);
}

// While AggiornamentoInCorso is set the boxes are being filled from the project, and a toggle must
// neither write back nor recompute. Otherwise the flag is stored first, then the results are
// recomputed, and the undo snapshot comes last so that it includes the change. Any box other than
// the first three falls through to the floor reflection flag, so a new switch needs its own case.
void frmGrafici::CurveFamilySwitch(QCheckBox* box)
{
    AppState& state = m_s.state;
    if (state.AggiornamentoInCorso)
        return;
    const int item = box == chkFlagFiltro ? SisFiltriAttivi
        : box == chkFlagRisposta          ? SisUsaRisposta
        : box == chkFlagImpedenza         ? SisUsaImpedenza
                                          : SisRiflessionePavimento;
    state.ProgettoCorrente.Sistema.Valore(item) = Variant::Boolean(box->isChecked());
    RicalcolaTutto(m_s.engine, false);
    TakeUndoSnapshot(m_s.engine);
}

// The project is put back before the windows are refreshed; the other way round they would show
// the design that is being undone.
void frmGrafici::imgUndo_Click()
{
    RipristinaProgetto(m_s.engine, m_s.state.CopiaProgetto);
    m_s.refresh.ShowRestoredProject();
    m_s.engine.Filters().Commit(0);
    AzzeraMemoriaGrafici(Graphs());
}

// Colours are synchronised for all three graphs, but the back colour is shared only by response
// and fine, which take turns in picGraph1. After an edit on graph 2, its back colour goes to
// response and from there to the box, so no differing edge shows around either graph. The
// impedance graph keeps its own.
void frmGrafici::BodeGraph1_PropertiesChanged(int index)
{
    SincronizzaColoriCurve(Graphs(), m_s.engine.Filters(), static_cast<int16_t>(index));
    const ResultGraphs& graphs = Graphs();
    if (index == 0 || index == 2) {
        if (index == 0)
            graphs.FineResponse.SetBackColor(graphs.Response.BackColor());
        else
            graphs.Response.SetBackColor(graphs.FineResponse.BackColor());
        frmGraficiDesign::SetBackColour(picGraph1, graphs.Response.BackColor());
    }
}

void frmGrafici::BodeGraph1_CurveVisibleChanged()
{
    CalcolaCurve(m_s.engine, -1, false);
    m_s.engine.Yield();
}

// Moves the control one pixel down and right on a press and back on the release: from (10, 10) to
// (11, 11) and back. Qt reports the second press of a double click as a separate event type, which
// eventFilter doesn't send here, so that click brings a release without a press. RilascioMostrato
// makes it count for nothing; without it the control would creep up and left by a pixel at each
// double click. The two flags are shared by all the controls with this look.
void frmGrafici::PressedLook(QWidget* control, QEvent* event)
{
    const int step = event->type() == QEvent::MouseButtonPress ? 1 : -1;
    if (step > 0) {
        if (PressioneMostrata)
            return;
        PressioneMostrata = true;
        RilascioMostrato = false;
    } else {
        if (RilascioMostrato)
            return;
        PressioneMostrata = false;
        RilascioMostrato = true;
    }
    control->move(control->pos() + QPoint(step, step));
}

void frmGrafici::lbl50dB_Click() { ShowResponseScale(false); }

void frmGrafici::lbl5dB_Click() { ShowResponseScale(true); }

// Swaps graphs 0 and 2 in the same place and records the choice in the project. The first
// listening-position boxes are disabled while the fine graph shows.
void frmGrafici::ShowResponseScale(bool fine)
{
    BodeGraph& shown = BodeGraph1(fine ? 2 : 0);
    BodeGraph& hidden = BodeGraph1(fine ? 0 : 2);
    if (shown.isHidden())
        shown.setGeometry(hidden.geometry()); // the place of the graph on show
    // The order of the two calls as each badge always had them.
    if (fine) {
        shown.show();
        hidden.hide();
    } else {
        hidden.hide();
        shown.show();
    }
    txtDistanza_mic[0]->setEnabled(!fine);
    txtAngolo_Verticale_mic->setEnabled(!fine);
    txtAngolo_Orizzontale_mic[0]->setEnabled(!fine);
    ScaleBadge* const selected = fine ? lbl5dB : lbl50dB;
    ScaleBadge* const other = fine ? lbl50dB : lbl5dB;
    // The other badge is enabled first: the keyboard on the badge just chosen goes to it, which
    // chooses back (the keyboard owner's rule for a control disabled with the keyboard in it).
    other->setEnabled(true);
    selected->setEnabled(false);
    m_s.state.ProgettoCorrente.Generale(GenScalaFine) = Variant::Boolean(fine);
    // The fine graph's history is cleared the first time the graph is shown; StoriaFineAzzerata
    // then keeps later switches of scale from wiping it again.
    if (fine && !m_s.state.StoriaFineAzzerata) {
        Graphs().FineResponse.ClearHistory();
        m_s.state.StoriaFineAzzerata = true;
    }
}

void frmGrafici::KeepResponseScale() { ShowResponseScale(BodeGraph1(2).isVisibleTo(this)); }

void frmGrafici::SetTabCaption(int index, const QString& text)
{
    QLabel& label = *lblTab.at(static_cast<std::size_t>(index));
    label.setText(text);
    FitLabelText(label, frmGraficiDesign::BoldCaptionFont().pointSizeF());
}

// Stores the index even when it is outside 0 to 2, but changes the tabs only within that range.
// Whether the polar diagram is on the chosen tab is found from picGraph3's parent, not from a
// fixed index, because the box can sit in a different panel in another tab arrangement.
void frmGrafici::imgTab_Click(int index)
{
    m_s.state.SchedaGraficoCorrente = static_cast<int16_t>(index);
    if (index >= 0 && index <= 2) {
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            imgTab[k]->setPicture(i == index ? m_pictures.imgTabUp() : m_pictures.imgTabDown());
            picTabPanel[k]->setVisible(i == index);
        }
        // The selected tab in front of its neighbours, which overlap it; the others behind.
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (i == index) {
                imgTab[k]->raise();
                lblTab[k]->raise();
            } else {
                // lower() sends a widget to the very bottom, so the caption goes first and the
                // picture ends up beneath it. raise() works the other way, hence the opposite
                // order above; exchanged, a picture would cover its own caption.
                lblTab[k]->lower();
                imgTab[k]->lower();
            }
        }
        // The Graph menu offers the polar diagram once it has been shown.
        if (picGraph3->parentWidget() == picTabPanel[static_cast<std::size_t>(index)])
            m_s.graphMenu.ShowPolarGraphEntries();
        // The selected tab's picture is the strip's one stop for the keyboard, and the focus on
        // the strip follows the selection.
        const bool stripFocused = std::any_of(imgTab.begin(), imgTab.end(),
                                              [](const QWidget* c) { return c->hasFocus(); });
        for (int i = 0; i < 3; ++i)
            imgTab[static_cast<std::size_t>(i)]->setFocusPolicy(i == index ? Qt::TabFocus : Qt::NoFocus);
        // Only a strip that already had the focus passes it on, so choosing a tab with the mouse
        // does not pull the keyboard away from another control.
        if (stripFocused)
            imgTab[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
    }
    // Every caption in front: the third one begins under the second tab's picture.
    for (QLabel* caption : lblTab)
        caption->raise();
    for (QCheckBox* box : {chkFlagFiltro, chkFlagRisposta, chkFlagImpedenza, chkFlagPavimento})
        box->raise();
}

// Skips hidden tabs: from 0 to the right with tab 1 hidden it selects 2, and from 2 to the right
// the loop doesn't run, so nothing changes. The direction must be -1 or 1, as TabImage sends it;
// with 0 the loop would not end on a hidden tab.
void frmGrafici::StepTab(int from, int direction)
{
    // The next tab shown in that direction; none beyond the last.
    for (int i = from + direction; i >= 0 && i < 3; i += direction)
        if (!imgTab[static_cast<std::size_t>(i)]->isHidden()) {
            imgTab_Click(i);
            return;
        }
}

// One filter serves the panels, picture boxes, badges, captions and number boxes, told apart by
// comparing pointers. Returning true keeps the event from the watched widget; the other branches
// do their work and let the widget handle the event too.
bool frmGrafici::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Qt sends the resize event after the new size is set, so the layout methods can read the
    // widget's size at once.
    case QEvent::Resize:
        for (int i = 0; i < 3; ++i)
            if (watched == picTabPanel[static_cast<std::size_t>(i)])
                LayOutPanel(i);
        if (watched == picGraph1)
            LayOutResponseBox();
        else if (watched == picGraph2)
            LayOutImpedanceBox();
        else if (watched == picGraph3)
            LayOutPolarBox();
        break;
    // The border is drawn from here because Qt allows painting on a widget only while that
    // widget's paint event is being delivered.
    case QEvent::Paint:
        for (int i = 0; i < 3; ++i)
            if (watched == picTabPanel[static_cast<std::size_t>(i)])
                PaintPanelBorder(i);
        break;
    case QEvent::KeyPress: {
        auto* box = qobject_cast<NumberBox*>(watched);
        if (!box)
            break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt::Key_Return is the main key and Qt::Key_Enter the keypad's. The polar frequency has
        // its own commit; the other five boxes share the listening position's.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == txtFVert)
                CommitPolarFrequency();
            else
                CommitListeningPosition(box);
            return true; // Enter is consumed, accepted or not
        }
        // Drops what was typed but not committed. The key is consumed, so neither the box nor a
        // parent acts on it as well.
        if (key == Qt::Key_Escape) {
            ShowCommittedValue(box);
            return true;
        }
        if (box == txtFVert && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            StepPolarFrequency(key == Qt::Key_Up);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched == imgAggiornaGrafici || watched == imgUndo || watched == lbl50dB || watched == lbl5dB)
            PressedLook(static_cast<QWidget*>(watched), event);
        if (event->type() == QEvent::MouseButtonRelease)
            for (int i = 0; i < 3; ++i)
                if (watched == lblTab[static_cast<std::size_t>(i)])
                    imgTab_Click(i);
        // Falls through so that a press on the caption also reaches m_captionDrag, which gets
        // presses and moves but no releases.
        [[fallthrough]];
    case QEvent::MouseMove:
        if (event->type() != QEvent::MouseButtonRelease && (watched == imgCaption || watched == lblCaption))
            m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
        // Relies on the mouse tracking switched on in ConnectControls, as no button is held while
        // the pointer merely passes.
        if (event->type() == QEvent::MouseMove)
            for (int i = 0; i < 3; ++i)
                if (watched == imgTab[static_cast<std::size_t>(i)])
                    frmGraficiDesign::SetTextColour(lblTab[static_cast<std::size_t>(i)], frmGraficiDesign::kBlack);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
