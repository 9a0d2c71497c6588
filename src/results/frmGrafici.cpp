#include "results/frmGrafici.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/VerticalPolarDiagram.h"
#include "files/UserFolders.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/PolarGraph.h"
#include "results/GraphMenu.h"
#include "results/GraphTitles.h"
#include "results/ResultCurveSetup.h"
#include "results/ResultsGeometry.h"
#include "results/ScaleBadge.h"
#include "results/WindowRefresh.h"
#include "widgets/FitLabelText.h"
#include "widgets/ImageControl.h"
#include "widgets/KeyPreview.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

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
#include <QPainter>

namespace {

const TwipsScale kTwips{};

// Language positions of the window's texts.
enum : int {
    kCaptionSeparate = 43, // also the response graphs' title
    kCaption = 59,
    kTabResponse = 204,
    kTabPolar = 107,
    kResponseWord = 65,
    kImpedanceWord = 67, // also the impedance graph's title
    kFilterWord = 18,
    kFloorWord = 154,
    kResponseTip = 88,
    kFilterTip = 115,
    kImpedanceTip = 131,
    kFloorTip = 135,
    kScaleWord = 209,
    kRefreshTip = 261,
    kTotalLevel = 101,
    kTotalPhase = 102,
    kReverberantField = 111,
    kTotalInRoom = 112,
    kTotalImpedance = 103,
    kReferenceWord = 147,
    kMicrophoneWord = 199,
    kPolarFrequencyWord = 198,
    kListeningDistance = 257,
    kPolarDistance = 149,
    kCentimetres = 299,
    kHorizontalAngle = 156,
    kVerticalAngle = 155,
    kPolarTitle = 108,
    kPolarCurve = 175,
};

constexpr GraphColour kBlack = 0x000000;
constexpr GraphColour kWhite = 0xFFFFFF;
constexpr GraphColour kReferenceRed = 204;
constexpr GraphColour kPanelOutline = 0x5D594C;

// Design places, in twips.
constexpr int kRowTop = 0;      // the listening-position row of the response tab
constexpr int kBoxHeight = 285; // its boxes
constexpr int kBoxWidth = 400;
constexpr int kRowLabelTop = 45;
constexpr int kFrameMicrophoneWidth = 2860;
constexpr int kFrameMicrophoneHeight = 1000;
constexpr int kFrameReferenceWidth = 2860;
constexpr int kFrameReferenceHeight = 1290;
constexpr int kLeastDistance = 25; // cm
// The polar frequencies the polar box takes, Hz.
constexpr float kLowestPolarFrequency = 2;
constexpr float kHighestPolarFrequency = 200000;

void SetTextColour(QWidget* widget, GraphColour colour)
{
    SetPaletteColour(widget, QPalette::WindowText, ToQColor(colour));
    SetPaletteColour(widget, QPalette::Text, ToQColor(colour));
}

void SetBackColour(QWidget* widget, GraphColour colour)
{
    SetPaletteColour(widget, QPalette::Window, ToQColor(colour));
    widget->setAutoFillBackground(true);
}

GraphColour BackColour(const QWidget* widget) { return FromQColor(widget->palette().color(QPalette::Window)); }

void Place(QWidget* widget, const TwipsRect& r) { PlaceInTwips(widget, r.left, r.top, r.width, r.height); }

TwipsRect Twips(const QWidget* widget)
{
    const QRect g = widget->geometry();
    return {kTwips.RoundToTwipsX(g.x()), kTwips.RoundToTwipsY(g.y()), kTwips.RoundToTwipsX(g.width()),
            kTwips.RoundToTwipsY(g.height())};
}

int WidthTwips(const QWidget* widget) { return kTwips.RoundToTwipsX(widget->width()); }

int HeightTwips(const QWidget* widget) { return kTwips.RoundToTwipsY(widget->height()); }

void MoveLeft(QWidget* widget, int left) { widget->move(kTwips.RoundToPixelsX(left), widget->y()); }

// An auto-size label: its width follows its caption.
QLabel* AutoSizeLabel(QWidget* parent, int left, int top, GraphColour colour = kBlack)
{
    auto* label = new QLabel(parent);
    MoveInTwips(label, left, top);
    SetTextColour(label, colour);
    return label;
}

void SetAutoSizeCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->adjustSize();
}

QLineEdit* Box(QWidget* parent, const TwipsRect& place, int maxLength = 0)
{
    auto* box = new QLineEdit(parent);
    Place(box, place);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    EvidenziaCampo(box, false);
    SelectAllOnFocus::Install(box);
    return box;
}

QWidget* PictureBox(QWidget* parent, GraphColour back)
{
    auto* box = new QWidget(parent);
    SetBackColour(box, back);
    return box;
}

QFont BoldCaptionFont()
{
    QFont font;
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace

frmGrafici::frmGrafici(ResultsWindowServices services, QWidget* parent)
    : QWidget(parent),
      m_s(services),
      m_captionDrag([this] { return parentWidget() ? parentWidget() : static_cast<QWidget*>(this); },
                    [this] { return m_s.state.Environment(EnvLayout).ToInteger() == ModoFinestreSeparate; })
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetBackColour(this, 0xF0F0F0);
    resize(kTwips.RoundToPixelsX(DesignWidth), kTwips.RoundToPixelsY(DesignHeight));
    // The window's texts are drawn small, as its fields and frames are sized for.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    ApplyResultsDesignSettings(Graphs());
    BuildControls();
    Form_Load();
}

frmGrafici::~frmGrafici() = default;

const ResultGraphs& frmGrafici::Graphs() const { return m_s.engine.Graphs; }

void frmGrafici::BuildControls()
{
    const ResultGraphs& graphs = Graphs();

    imgCaption = new ImageControl(this);
    Place(imgCaption, {0, 0, 11160, 345});
    lblCaption = AutoSizeLabel(this, 600, 45, kWhite);
    lblCaption->setFont(BoldCaptionFont());
    imgUndo = new ImageControl(this);
    Place(imgUndo, {120, 22, 300, 300});
    imgAggiornaGrafici = new ImageControl(this);
    Place(imgAggiornaGrafici, {2040, 22, 300, 300});
    imgAggiornaGrafici->setPicture(m_pictures.imgAggiornaGrafici());
    SetUndoEnabled(false);

    for (QCheckBox** box : {&chkFlagFiltro, &chkFlagRisposta, &chkFlagImpedenza, &chkFlagPavimento}) {
        *box = new QCheckBox(this);
        Place(*box, {0, 75, 195, 195});
        connect(*box, &QCheckBox::toggled, this, [this, b = *box] { CurveFamilySwitch(b); });
    }
    for (QLabel** label : {&lblFlagFiltro, &lblFlagRisposta, &lblFlagImpedenza, &lblFlagPavimento})
        *label = AutoSizeLabel(this, 0, 75, kWhite);

    const std::array<int, 3> tabLefts{135, 1800, 3465};
    for (std::size_t i = 0; i < imgTab.size(); ++i) {
        imgTab[i] = new ImageControl(this);
        Place(imgTab[i], {tabLefts[i], 480, 1905, 375});
        lblTab[i] = new QLabel(this);
        Place(lblTab[i], {tabLefts[i] + 165, 555, 1575, 240});
        lblTab[i]->setAlignment(Qt::AlignCenter);
        lblTab[i]->setFont(BoldCaptionFont());
        const int index = static_cast<int>(i);
        connect(imgTab[i], &ImageControl::clicked, this, [this, index] { imgTab_Click(index); });
        picTabPanel[i] = PictureBox(this, i == 1 ? FromQColor(palette().color(QPalette::Base)) : kWhite);
        Place(picTabPanel[i], {120, 855, 2000, 2000});
        picTabPanel[i]->installEventFilter(this);
    }

    // The arrangement with the filter windows beside the graphs: the third tab is not used.
    imgTab[2]->hide();
    lblTab[2]->hide();

    picGraph1 = PictureBox(picTabPanel[0], kWhite);
    picGraph2 = PictureBox(picTabPanel[0], kWhite);
    picGraph3 = PictureBox(picTabPanel[1], kWhite);
    for (QWidget* box : {picGraph1, picGraph2, picGraph3})
        box->installEventFilter(this);

    m_bodeGraphs[0] = new BodeGraph(graphs.Response, m_s.texts, picGraph1);
    m_bodeGraphs[1] = new BodeGraph(graphs.Impedance, m_s.texts, picGraph2);
    m_bodeGraphs[2] = new BodeGraph(graphs.FineResponse, m_s.texts, picGraph1);
    for (BodeGraph* graph : m_bodeGraphs)
        if (m_s.graphHost.Complete())
            graph->SetHost(m_s.graphHost);
    m_bodeGraphs[0]->hide();
    m_bodeGraphs[2]->hide();

    lblScala = AutoSizeLabel(picGraph1, 0, 0);
    lbl50dB = new ScaleBadge(ToQColor(0x000088), picGraph1);
    lbl5dB = new ScaleBadge(ToQColor(0x880000), picGraph1);
    for (ScaleBadge* badge : {lbl50dB, lbl5dB}) {
        Place(badge, {0, 28, 500, 230});
        badge->setEnabled(false);
    }
    connect(lbl50dB, &ScaleBadge::clicked, this, [this] { lbl50dB_Click(); });
    connect(lbl5dB, &ScaleBadge::clicked, this, [this] { lbl5dB_Click(); });

    lblDistanza[0] = AutoSizeLabel(picGraph1, 60, kRowLabelTop);
    txtDistanza_mic[0] = Box(picGraph1, {0, kRowTop, kBoxWidth, kBoxHeight});
    lblAngoloVerticale = AutoSizeLabel(picGraph1, 0, kRowLabelTop);
    txtAngolo_Verticale_mic = Box(picGraph1, {0, kRowTop, kBoxWidth, kBoxHeight}, 10);
    lblAngoloOrizzontale[0] = AutoSizeLabel(picGraph1, 0, kRowLabelTop);
    txtAngolo_Orizzontale_mic[0] = Box(picGraph1, {0, kRowTop, kBoxWidth, kBoxHeight}, 10);

    BuildPolarTab();
    // The widest texts the fields hold: a distance in cm, a signed angle, the polar frequency.
    for (QLineEdit* box : txtDistanza_mic)
        SetWidestText(*box, QStringLiteral("9999.9"));
    for (QLineEdit* box : {txtAngolo_Verticale_mic, txtAngolo_Orizzontale_mic[0], txtAngolo_Orizzontale_mic[1]})
        SetWidestText(*box, QStringLiteral("-90.0"));
    SetWidestText(*txtFVert, QStringLiteral("20000.0"));

    for (QLineEdit* box : AllFields()) {
        // Remembers the box the user types into, for the change handler that follows at once.
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_typedInto = box; });
        box->installEventFilter(this);
    }
    for (int i = 0; i < 2; ++i)
        connect(txtDistanza_mic[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { txtDistanza_mic_Change(i); });
    for (QLineEdit* box : txtAngolo_Orizzontale_mic)
        connect(box, &QLineEdit::textChanged, this, [this, box] { txtAngolo_Orizzontale_mic_Change(box); });
    connect(txtFVert, &QLineEdit::textChanged, this, [this] { txtFVert_Change(); });
    connect(this, &frmGrafici::FRefChanged, this, [this] { SettaTitoliGrafici(); });
    connect(imgAggiornaGrafici, &ImageControl::clicked, this, [this] { AzzeraMemoriaGrafici(Graphs()); });
    connect(imgUndo, &ImageControl::clicked, this, [this] { imgUndo_Click(); });
    connect(m_polarGraph, &PolarGraph::HistoryCleared, this, [this] { ShowReferenceLevel(); });
    connect(m_polarGraph, &PolarGraph::PropertiesChanged, this, [this] { AggiornaColoriCornici(); });
    for (int i = 0; i < 3; ++i) {
        connect(m_bodeGraphs[static_cast<std::size_t>(i)], &BodeGraph::PropertiesChanged, this,
                [this, i] { BodeGraph1_PropertiesChanged(i); });
        connect(m_bodeGraphs[static_cast<std::size_t>(i)], &BodeGraph::CurveVisibleChanged, this,
                [this] { BodeGraph1_CurveVisibleChanged(); });
    }
    for (QWidget* control : std::initializer_list<QWidget*>{imgAggiornaGrafici, imgUndo, lbl50dB, lbl5dB, imgCaption,
                                                            lblCaption, imgTab[0], imgTab[1], imgTab[2]})
        control->installEventFilter(this);
    for (ImageControl* tab : imgTab)
        tab->setMouseTracking(true);
    for (QLabel* tab : lblTab)
        tab->installEventFilter(this);
    // Installed last, so that the shortcuts see every key before the fields' own handling.
    new KeyPreview(*this, m_s.shortcuts);
}

std::array<QLineEdit*, 6> frmGrafici::AllFields() const
{
    return {txtDistanza_mic[0],           txtDistanza_mic[1],           txtAngolo_Verticale_mic,
            txtAngolo_Orizzontale_mic[0], txtAngolo_Orizzontale_mic[1], txtFVert};
}

void frmGrafici::BuildPolarTab()
{
    m_polarGraph = new PolarGraph(Graphs().VerticalPolar, m_s.texts, picGraph3);
    if (m_s.graphHost.Complete())
        m_polarGraph->SetHost(m_s.graphHost);

    fraMicrofono = new QGroupBox(picGraph3);
    Place(fraMicrofono, {0, 0, kFrameMicrophoneWidth, kFrameMicrophoneHeight});
    fraRiferimento = new QGroupBox(picGraph3);
    Place(fraRiferimento, {0, 0, kFrameReferenceWidth, kFrameReferenceHeight});
    for (QGroupBox* frame : {fraMicrofono, fraRiferimento})
        frame->setAutoFillBackground(true);

    const int boxWidth = 700;
    const int boxLeft = kFrameMicrophoneWidth - boxWidth - 120;
    lblDistanza[1] = AutoSizeLabel(fraMicrofono, 120, 345);
    txtDistanza_mic[1] = Box(fraMicrofono, {boxLeft, 300, boxWidth, kBoxHeight}, 10);
    lblAngoloOrizzontale[1] = AutoSizeLabel(fraMicrofono, 120, 675);
    txtAngolo_Orizzontale_mic[1] = Box(fraMicrofono, {boxLeft, 630, boxWidth, kBoxHeight}, 10);

    lblRef = AutoSizeLabel(fraRiferimento, 120, 345);
    lblFRef = new QLabel(fraRiferimento);
    Place(lblFRef, {boxLeft, 300, boxWidth, kBoxHeight});
    lblFRef->setFrameShape(QFrame::Box);
    lblFRef->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetBackColour(lblFRef, kWhite);
    lblVert = AutoSizeLabel(fraRiferimento, 120, 675);
    txtFVert = Box(fraRiferimento, {boxLeft, 630, boxWidth, kBoxHeight});
}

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

void frmGrafici::ImpostaGrafici()
{
    const ResultGraphs& graphs = Graphs();
    SetUpResultCurves(graphs);
    graphs.Response.SetPropertiesFile(PresetFile(QStringLiteral("grafon0")));
    graphs.Impedance.SetPropertiesFile(PresetFile(QStringLiteral("grafon1")));
    graphs.FineResponse.SetPropertiesFile(PresetFile(QStringLiteral("grafon2")));
    SetBackColour(picGraph1, graphs.Response.BackColor());
    graphs.Response.SetRangeEnabled(false);
    graphs.Response.SetRangeColor(255);
    graphs.VerticalPolar.SetRangeEnabled(false);
    graphs.VerticalPolar.SetRangeColor(255);
    // Whatever the fine graph's preset says, its total level takes a scale set in its dialog.
    graphs.FineResponse.SetEnableCurveScale(CurvaGrafico::TotalLevel, true);
    graphs.VerticalPolar.SetCurveWidth(0, 1);
    graphs.VerticalPolar.SetPropertiesFile(PresetFile(QStringLiteral("grafon10")));
    AllowResultGraphEdits(graphs);
    AggiornaColoriCornici();
    SetTextColour(lblFRef, graphs.VerticalPolar.CurveColor(0));
}

void frmGrafici::Form_Unload()
{
    const ResultGraphs& graphs = Graphs();
    graphs.Response.SaveProperties();
    graphs.Impedance.SaveProperties();
    graphs.FineResponse.SaveProperties();
    graphs.VerticalPolar.SaveProperties();
}

void frmGrafici::InizializzaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    const auto ls = [&t](int n) { return t.LanguageString(n); };
    const int layout = m_s.state.Environment(EnvLayout).ToInteger();
    const ResultGraphs& graphs = Graphs();

    SetAutoSizeCaption(lblCaption, ls(layout == ModoFinestreSeparate ? kCaptionSeparate : kCaption));
    const bool small = layout == ModoSchermoPiccolo;
    SetTabCaption(0, ls(small ? kResponseWord : kTabResponse));
    SetTabCaption(1, ls(small ? kImpedanceWord : kTabPolar));
    SetTabCaption(2, ls(kTabPolar));

    const auto flag = [&](QLabel* label, QCheckBox* box, int caption, int tip) {
        SetAutoSizeCaption(label, ls(caption));
        label->setToolTip(ls(tip));
        box->setToolTip(ls(tip));
    };
    flag(lblFlagRisposta, chkFlagRisposta, kResponseWord, kResponseTip);
    flag(lblFlagFiltro, chkFlagFiltro, kFilterWord, kFilterTip);
    flag(lblFlagImpedenza, chkFlagImpedenza, kImpedanceWord, kImpedanceTip);
    flag(lblFlagPavimento, chkFlagPavimento, kFloorWord, kFloorTip);
    SetAutoSizeCaption(lblScala, ls(kScaleWord) + QLatin1Char(':'));
    imgAggiornaGrafici->setToolTip(ls(kRefreshTip));
    imgUndo->setToolTip(QStringLiteral("Undo"));

    graphs.Response.SetTitle(ls(kCaptionSeparate));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalLevel, ls(kTotalLevel));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalPhase, ls(kTotalPhase));
    graphs.Response.SetCurveCaption(CurvaGrafico::ReverberantField, ls(kReverberantField));
    graphs.Response.SetCurveCaption(CurvaGrafico::TotalInRoom, ls(kTotalInRoom));
    graphs.FineResponse.SetTitle(ls(kCaptionSeparate));
    graphs.FineResponse.SetCurveCaption(CurvaGrafico::TotalLevel, ls(kTotalLevel));
    graphs.FineResponse.SetCurveCaption(CurvaGrafico::TotalPhase, ls(kTotalPhase));
    graphs.Impedance.SetTitle(ls(kImpedanceWord));
    lbl50dB->SetCaption(QStringLiteral("50 dB"));
    lbl5dB->SetCaption(QStringLiteral("Fine"));
    graphs.Impedance.SetCurveCaption(CurvaGrafico::TotalImpedanceModulus, ls(kTotalImpedance));
    graphs.Impedance.SetCurveCaption(CurvaGrafico::TotalImpedancePhase, ls(kTotalPhase));
    SetAutoSizeCaption(lblRef, ls(kReferenceWord) + QStringLiteral(" (dB):"));
    fraMicrofono->setTitle(ls(kMicrophoneWord));
    SetAutoSizeCaption(lblVert, ls(kPolarFrequencyWord) + QStringLiteral(" (Hz):"));
    const QString centimetres = QStringLiteral(" (") + ls(kCentimetres) + QStringLiteral("):");
    SetAutoSizeCaption(lblDistanza[0], ls(kListeningDistance) + centimetres);
    SetAutoSizeCaption(lblDistanza[1], ls(kPolarDistance) + centimetres);
    const QString degrees = QStringLiteral(" (\u00B0):");
    SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(kHorizontalAngle) + degrees);
    SetAutoSizeCaption(lblAngoloOrizzontale[1], ls(kHorizontalAngle) + degrees);
    SetAutoSizeCaption(lblAngoloVerticale, ls(kVerticalAngle) + degrees);
    SistemaTextBoxGrafico();
    graphs.VerticalPolar.SetTitle(ls(kPolarTitle));
    graphs.VerticalPolar.SetCurveCaption(0, ls(kPolarCurve));
    LayOutWindow();
}

void frmGrafici::AggiornaColoriCornici()
{
    const GraphColour back = Graphs().VerticalPolar.BackColor();
    SetBackColour(fraMicrofono, back);
    SetBackColour(fraRiferimento, back);
    const bool light = LuminositaColore(BackColour(fraRiferimento)) >= 128;
    const GraphColour text = TextColourOn(BackColour(fraRiferimento));
    for (QWidget* widget : std::initializer_list<QWidget*>{fraMicrofono, fraRiferimento, lblDistanza[1],
                                                           lblAngoloOrizzontale[1], lblRef, lblVert})
        SetTextColour(widget, text);
    // On a dark ground the value keeps its own white back colour, and the polar curve's colour
    // that the set-up gave it.
    if (light)
        SetTextColour(lblFRef, kReferenceRed);
}

void frmGrafici::ShowReferenceLevel()
{
    SetFRef(FormatDecimals(static_cast<double>(Graphs().VerticalPolar.Reference()), 2));
}

QString frmGrafici::FRef() const { return m_fRef; }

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
}

void frmGrafici::txtFVert_Change()
{
    if (txtFVert->text().isEmpty()) {
        Graphs().VerticalPolar.SetCurveVisible(0, false);
        m_polarGraph->GraphPaint();
    }
    SettaTitoliGrafici();
    ChangeHandled(txtFVert);
}

void frmGrafici::ChangeHandled(const QLineEdit* box)
{
    // The typing mark belongs to the change of the box typed in, not to the changes it causes.
    if (m_typedInto == box)
        m_typedInto = nullptr;
}

void frmGrafici::txtDistanza_mic_Change(int index)
{
    const auto i = static_cast<std::size_t>(index);
    // The two boxes show one distance: a change of either text ends the invalid mark of both.
    for (QLineEdit* box : txtDistanza_mic)
        EvidenziaCampo(box, false);
    SettaTitoliGrafici();
    ChangeHandled(txtDistanza_mic[i]);
    if (m_mirroring)
        return;
    // Only into the twin: writing back would rewrite the box being typed in ("30." would become
    // "30").
    m_mirroring = true;
    txtDistanza_mic[1 - i]->setText(Variant::Single(TextToNumber(txtDistanza_mic[i]->text())).ToText());
    m_mirroring = false;
}

void frmGrafici::txtAngolo_Orizzontale_mic_Change(const QLineEdit* box)
{
    SettaTitoliGrafici();
    ChangeHandled(box);
}

void frmGrafici::Rewrite(QLineEdit* box, const QString& text)
{
    if (box == m_typedInto && !m_committing)
        return;
    if (box->text() != text)
        box->setText(text);
}

void frmGrafici::SettaTitoliGrafici()
{
    const LanguageTexts& t = m_s.texts;
    const auto ls = [&t](int n) { return t.LanguageString(n); };
    const ResultGraphs& graphs = Graphs();
    const QString degrees = QStringLiteral(" (\u00B0):");
    SetAutoSizeCaption(lblDistanza[0],
                       ls(kListeningDistance) + QStringLiteral(" (") + ls(kCentimetres) + QStringLiteral("):"));
    SetAutoSizeCaption(lblAngoloVerticale, ls(kVerticalAngle) + degrees);
    // The box the user is typing in keeps the text as typed; Enter normalises it.
    Rewrite(txtAngolo_Verticale_mic, FieldDecimals(txtAngolo_Verticale_mic->text(), 1));
    SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(kHorizontalAngle) + degrees);
    const QLineEdit* typedHorizontal = m_typedInto == txtAngolo_Orizzontale_mic[1] && !m_committing
        ? txtAngolo_Orizzontale_mic[1]
        : nullptr;
    const QString horizontal = FieldDecimals(
        typedHorizontal ? txtAngolo_Orizzontale_mic[1]->text() : txtAngolo_Orizzontale_mic[0]->text(), 1);
    Rewrite(txtAngolo_Orizzontale_mic[0], horizontal);
    Rewrite(txtAngolo_Orizzontale_mic[1], horizontal);

    const QString projectTitle = m_s.state.ProgettoCorrente.Generale(GenTitolo).ToText();
    const ListeningFieldTexts fields{txtDistanza_mic[0]->text(), txtAngolo_Verticale_mic->text(),
                                     txtAngolo_Orizzontale_mic[0]->text(), lblFRef->text(), txtFVert->text()};
    graphs.Response.SetTitle(ls(kCaptionSeparate));
    graphs.Response.SetPrintTitle(ResponsePrintTitle(t, projectTitle, fields));
    graphs.FineResponse.SetTitle(ls(kCaptionSeparate));
    graphs.FineResponse.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(kCaptionSeparate));
    graphs.Impedance.SetTitle(ls(kImpedanceWord));
    graphs.Impedance.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(kImpedanceWord));
    graphs.VerticalPolar.SetTitle(ls(kPolarTitle));
    graphs.VerticalPolar.SetPrintTitle(PolarPrintTitle(t, projectTitle, fields));
    SistemaTextBoxGrafico();
    m_s.state.ErroreTitoliGrafici.clear();
}

void frmGrafici::CommitListeningPosition(QLineEdit* box)
{
    const float v = TextToNumber(box->text());
    const bool distance = box == txtDistanza_mic[0] || box == txtDistanza_mic[1];
    if (distance) {
        if (v < kLeastDistance) {
            box->setText(QString::number(kLeastDistance));
            EvidenziaCampo(box, true);
            box->selectAll();
            return;
        }
        EvidenziaCampo(box, false);
    } else if (v < -90 || v > 90) {
        return;
    }
    m_committing = true;
    if (distance)
        txtDistanza_mic[0]->setText(Variant::Single(v).ToText());
    else if (box != txtAngolo_Verticale_mic)
        txtAngolo_Orizzontale_mic[0]->setText(Variant::Single(v).ToText());
    SettaTitoliGrafici();
    m_committing = false;

    AppState& state = m_s.state;
    Progetto& project = state.ProgettoCorrente;
    const float vertical = TextToNumber(txtAngolo_Verticale_mic->text());
    project.Altoparlante(0).Geometria(GeoDistanza) = TextToNumber(txtDistanza_mic[0]->text());
    project.Altoparlante(0).Geometria(GeoAngoloVerticale) = vertical;
    project.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(TextToNumber(txtAngolo_Orizzontale_mic[0]->text()));
    project.Sistema.Valore(SisAngoloVerticale) = Variant::Single(vertical);
    if (project.Aperto != RecordFalse) {
        const ResultsListeningFields fields{txtDistanza_mic[0]->text(), txtAngolo_Verticale_mic->text()};
        CalcolaAltezzaAscolto(QStringLiteral("Grafico"), project, nullptr, &fields);
        GeometryChain(m_s.engine, distance);
        CalcolaCurve(m_s.engine, -1, false);
    }
    m_s.engine.Yield();
}

void frmGrafici::CommitPolarFrequency()
{
    const float f = TextToNumber(txtFVert->text());
    if (f < kLowestPolarFrequency || f > kHighestPolarFrequency)
        return;
    AppState& state = m_s.state;
    state.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variant::Single(f);
    // A changed reference frequency is a change of the project, to be saved or asked about.
    state.ProgettoModificato = true;
    const int point = Graphs().Response.SearchCursorFrequency(f);
    Graphs().VerticalPolar.SetCurveVisible(0, true);
    CalcolaDiagrammaPolareVerticale(m_s.engine, static_cast<int16_t>(point));
}

void frmGrafici::StepPolarFrequency(bool up)
{
    const BodeCurveStore& response = Graphs().Response;
    int k = response.SearchCursorFrequency(TextToNumber(txtFVert->text()));
    k += up ? 1 : -2;
    const int hi = response.SearchCursorFrequency(20000);
    const int lo = response.SearchCursorFrequency(20);
    if (k >= hi)
        k = hi;
    if (k <= lo)
        k = lo;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    txtFVert->setText(locale.toString(static_cast<double>(response.Frequency(k)), 'f', 1));
    CommitPolarFrequency();
}

void frmGrafici::imgUndo_Click()
{
    RipristinaProgetto(m_s.engine, m_s.state.CopiaProgetto);
    m_s.engine.Refresh().ShowRestoredProject();
    m_s.engine.Filters().Commit(0);
    AzzeraMemoriaGrafici(Graphs());
}

void frmGrafici::BodeGraph1_PropertiesChanged(int index)
{
    SincronizzaColoriCurve(*this, static_cast<int16_t>(index));
    const ResultGraphs& graphs = Graphs();
    if (index == 0 || index == 2) {
        if (index == 0)
            graphs.FineResponse.SetBackColor(graphs.Response.BackColor());
        else
            graphs.Response.SetBackColor(graphs.FineResponse.BackColor());
        SetBackColour(picGraph1, graphs.Response.BackColor());
    }
}

void frmGrafici::BodeGraph1_CurveVisibleChanged()
{
    CalcolaCurve(m_s.engine, -1, false);
    m_s.engine.Yield();
}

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
    selected->setEnabled(false);
    other->setEnabled(true);
    m_s.state.ProgettoCorrente.Generale(GenScalaFine) = Variant::Boolean(fine);
    if (fine && !m_s.state.StoriaFineAzzerata) {
        Graphs().FineResponse.ClearHistory();
        m_s.state.StoriaFineAzzerata = true;
    }
}

void frmGrafici::KeepResponseScale() { ShowResponseScale(BodeGraph1(2).isVisibleTo(this)); }

void frmGrafici::ShowListeningPosition(const QString& distance, const QString& verticalAngle,
                                       const QString& horizontalAngle)
{
    txtDistanza_mic[0]->setText(distance);
    txtAngolo_Verticale_mic->setText(verticalAngle);
    txtAngolo_Orizzontale_mic[0]->setText(horizontalAngle);
    // The vertical-angle box has no change handler of its own, and an unchanged distance or
    // horizontal angle calls none: the titles must still state the position just shown.
    SettaTitoliGrafici();
}

void frmGrafici::ShowReferenceFrequency(const QString& text)
{
    txtFVert->setText(text);
    const float reference = m_s.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
    PolarCurveStore& polar = Graphs().VerticalPolar;
    if (reference >= kLowestPolarFrequency && reference <= kHighestPolarFrequency && !polar.CurveVisible(0)) {
        polar.SetCurveVisible(0, true);
        m_polarGraph->GraphPaint();
    }
}

void frmGrafici::SetTabCaption(int index, const QString& text)
{
    QLabel& label = *lblTab.at(static_cast<std::size_t>(index));
    label.setText(text);
    FitLabelText(label, BoldCaptionFont().pointSizeF());
}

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
                lblTab[k]->lower();
                imgTab[k]->lower();
            }
        }
        if (index == 1)
            m_s.graphMenu.ShowPolarGraphEntries();
    }
    lblTab[0]->raise();
    lblTab[1]->raise();
    for (QCheckBox* box : {chkFlagFiltro, chkFlagRisposta, chkFlagImpedenza, chkFlagPavimento})
        box->raise();
}

void frmGrafici::SistemaTextBoxGrafico()
{
    const std::array<QWidget*, 6> row{lblDistanza[0],          txtDistanza_mic[0],      lblAngoloVerticale,
                                      txtAngolo_Verticale_mic, lblAngoloOrizzontale[0], txtAngolo_Orizzontale_mic[0]};
    std::array<int, 6> widths{};
    for (std::size_t i = 0; i < row.size(); ++i)
        widths[i] = WidthTwips(row[i]);
    const std::array<int, 6> lefts = ListeningRowLefts(widths);
    for (std::size_t i = 0; i < row.size(); ++i)
        MoveLeft(row[i], lefts[i]);
}

void frmGrafici::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutWindow();
}

bool frmGrafici::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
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
    case QEvent::Paint:
        for (int i = 0; i < 3; ++i)
            if (watched == picTabPanel[static_cast<std::size_t>(i)])
                PaintPanelBorder(i);
        break;
    case QEvent::KeyPress: {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box)
            break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == txtFVert)
                CommitPolarFrequency();
            else
                CommitListeningPosition(box);
            return true; // Enter is consumed, accepted or not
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
        [[fallthrough]];
    case QEvent::MouseMove:
        if (event->type() != QEvent::MouseButtonRelease && (watched == imgCaption || watched == lblCaption))
            m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
        if (event->type() == QEvent::MouseMove)
            for (int i = 0; i < 3; ++i)
                if (watched == imgTab[static_cast<std::size_t>(i)])
                    SetTextColour(lblTab[static_cast<std::size_t>(i)], kBlack);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmGrafici::LayOutWindow()
{
    const int width = kTwips.RoundToTwipsX(this->width());
    const int height = kTwips.RoundToTwipsY(this->height());
    imgCaption->resize(this->width(), imgCaption->height());
    MoveLeft(lblCaption, 600);
    MoveLeft(imgAggiornaGrafici, 600 + WidthTwips(lblCaption) + 240);

    const std::array<QWidget*, 8> strip{chkFlagFiltro,    lblFlagFiltro,    chkFlagRisposta,  lblFlagRisposta,
                                        chkFlagImpedenza, lblFlagImpedenza, chkFlagPavimento, lblFlagPavimento};
    std::array<int, 8> widths{};
    for (std::size_t i = 0; i < strip.size(); ++i)
        widths[i] = WidthTwips(strip[i]);
    const int refreshRight = Twips(imgAggiornaGrafici).left + WidthTwips(imgAggiornaGrafici);
    if (const auto lefts = SwitchStripLefts(width, widths, refreshRight))
        for (std::size_t i = 0; i < strip.size(); ++i)
            MoveLeft(strip[i], (*lefts)[i]);
    for (QWidget* item : strip)
        item->raise();

    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool tabShown = !imgTab[k]->isHidden();
        const TwipsRect place = PanelPlace(Twips(picTabPanel[k]).left, Twips(imgTab[k]).top, tabShown, width, height);
        // A panel without its tab stands alone and takes a border of its own.
        picTabPanel[k]->setProperty("bordered", !tabShown);
        Place(picTabPanel[k], place);
    }
}

void frmGrafici::LayOutPanel(int index)
{
    QWidget* panel = picTabPanel[static_cast<std::size_t>(index)];
    const int layout = m_s.state.Environment(EnvLayout).ToInteger();
    const TwipsSize content = PanelContentSize(WidthTwips(panel), HeightTwips(panel));
    const TwipsRect whole{120, 120, content.width, content.height};
    if (index == 0) {
        const Progetto& project = m_s.state.ProgettoCorrente;
        for (std::size_t i = 0; i < 2; ++i) {
            txtDistanza_mic[i]->setText(FormatDecimals(project.Altoparlante[0].Geometria[GeoDistanza], 0));
            // The angles keep their decimal, as the other writers give them: a later commit stores
            // what the boxes show.
            txtAngolo_Orizzontale_mic[i]->setText(FormatDecimals(project.Sistema.Valore(SisAngoloOrizzontale), 1));
        }
        txtAngolo_Verticale_mic->setText(FormatDecimals(project.Altoparlante[0].Geometria[GeoAngoloVerticale], 1));
        // The vertical-angle box has no change handler, and the other boxes may keep their
        // texts: the printed and copied titles must state the position the boxes now show.
        SettaTitoliGrafici();
        if (imgTab[0]->isHidden() || layout == ModoSchermoPiccolo) {
            Place(picGraph1, whole);
        } else {
            const auto [response, impedance] = SplitResponseAndImpedance(content, HeightTwips(txtDistanza_mic[0]));
            Place(picGraph1, response);
            Place(picGraph2, impedance);
        }
    } else if (index == 1) {
        if (layout == ModoSchermoPiccolo) {
            Place(picGraph2, whole);
            return;
        }
        Place(picGraph3, whole);
        CalcolaPolarePendente();
    } else if (index == 2 && layout == ModoSchermoPiccolo) {
        Place(picGraph3, whole);
        CalcolaPolarePendente();
    }
}

void frmGrafici::CalcolaPolarePendente()
{
    AppState& state = m_s.state;
    if (!state.PolareDaAggiornare)
        return;
    const float reference = state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
    CalcolaDiagrammaPolareVerticale(m_s.engine,
                                    static_cast<int16_t>(Graphs().Response.SearchCursorFrequency(reference)));
    state.PolareDaAggiornare = false;
}

void frmGrafici::LayOutResponseBox()
{
    const int boxHeight = HeightTwips(txtDistanza_mic[0]);
    const TwipsRect graph = ResponseGraphPlace(WidthTwips(picGraph1), HeightTwips(picGraph1), boxHeight);
    const int fieldsRight = Twips(txtAngolo_Orizzontale_mic[0]).left + WidthTwips(txtAngolo_Orizzontale_mic[0]) + 60;
    const ScaleGroupPlaces group = ScaleGroupPlace(WidthTwips(picGraph1), fieldsRight, Twips(lblScala), Twips(lbl50dB),
                                                   Twips(lbl5dB));
    Place(lblScala, group.caption);
    Place(lbl50dB, group.wide);
    Place(lbl5dB, group.fine);
    // Only the graph on show takes the new place: a graph sized while hidden would trace its whole
    // history at that size for nothing. The other one takes the place when it is shown.
    const bool fineShown = lbl50dB->isEnabled();
    Place(&BodeGraph1(fineShown ? 2 : 0), graph);
    BodeGraph1(2).setVisible(fineShown);
    BodeGraph1(0).setVisible(!fineShown);
}

void frmGrafici::LayOutImpedanceBox()
{
    // Lent to its window of its own (the separate-windows layout), the graph is laid out there.
    if (BodeGraph1(1).parentWidget() != picGraph2)
        return;
    const int pixel = kTwips.RoundToTwipsY(1);
    Place(&BodeGraph1(1), {0, pixel, WidthTwips(picGraph2), HeightTwips(picGraph2) - pixel});
}

void frmGrafici::LayOutPolarBox()
{
    if (m_polarGraph->parentWidget() != picGraph3)
        return;
    const PolarBoxPlaces places = PolarBoxPlace(WidthTwips(picGraph3), HeightTwips(picGraph3),
                                                {kFrameMicrophoneWidth, kFrameMicrophoneHeight},
                                                {kFrameReferenceWidth, kFrameReferenceHeight});
    Place(m_polarGraph, places.graph);
    Place(fraRiferimento, places.reference);
    fraRiferimento->raise();
    Place(fraMicrofono, places.microphone);
    fraMicrofono->raise();
}

void frmGrafici::PaintPanelBorder(int index)
{
    QWidget* panel = picTabPanel[static_cast<std::size_t>(index)];
    QPainter p(panel);
    if (panel->property("bordered").toBool()) {
        p.setPen(ToQColor(0x808080));
        p.drawRect(panel->rect().adjusted(0, 0, -1, -1));
        return;
    }
    p.setPen(ToQColor(kPanelOutline));
    p.drawRect(panel->rect().adjusted(0, 0, -1, -1));
    const QWidget* tab = imgTab[static_cast<std::size_t>(index)];
    p.setPen(panel->palette().color(QPalette::Window));
    p.drawLine(tab->x() - panel->x() + 1, 0, tab->x() + tab->width() - panel->x() - 1, 0);
}
