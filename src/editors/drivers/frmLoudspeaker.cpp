#include "editors/drivers/frmLoudspeaker.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "editors/crossover/WayColour.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/LoudspeakerChecks.h"
#include "editors/drivers/LoudspeakerInputAids.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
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
#include "graphs/common/TwipsScale.h"
#include "results/MostraDescrizioneRiga.h"
#include "widgets/CentreWindow.h"
#include "widgets/EditingKey.h"
#include "widgets/ImageControl.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WheelCatcher.h"
#include "widgets/WidgetTwips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

namespace {
const TwipsScale kTwips{};

// Design sizes, twips.
constexpr int kMargin = 120;
constexpr int kPanelTop = 120;
constexpr int kParameterPanelWidth = 4080;
constexpr int kParameterPanelHeight = 4455;
constexpr int kGraphPanelLeft = 4320;
constexpr int kGraphPanelWidth = 7515;
constexpr int kGraphPanelHeight = 6735;
constexpr int kCaptionHeight = 345;
constexpr int kHelpTop = 4680;
constexpr int kHelpHeight = 1650;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = 6450;
constexpr int kFieldWidth = 665;
constexpr int kFieldHeight = 315;
constexpr int kWideFieldWidth = 2905;
constexpr int kAngleBoxWidth = 495;
constexpr int kAngleBoxHeight = 285;
constexpr int kStepPictureSize = 150;
constexpr int kNarrowGraphPanel = 3000;
constexpr int kFallbackGraphPanelWidth = 5000;
constexpr int kDefaultWidthPixels = 800;
constexpr int kExtraHeight = 800; // below the buttons

// Parameter panel: rows and columns.
constexpr int kNameRowTop = 480;
constexpr int kTypeRowTop = 870;
constexpr int kHeadingTop = 1290;
constexpr int kFirstRowTop = 1620;
constexpr int kRowPitch = 420;
constexpr int kLeftLabel = 120;
constexpr int kLeftField = 1120;
constexpr int kDivider = 2040;
constexpr int kRightLabel = 2160;
constexpr int kRightField = 3150;
constexpr int kWideField = 1055;
constexpr int kLabelWidth = 980;
constexpr int kImpedanceHeadingTop = 2940;

const QColor kPanelBack(0xF0, 0xF0, 0xF0);
constexpr GraphColour kGraphBack = 0xF0F0F0;
constexpr GraphColour kBlue = 0xDD0000;
constexpr GraphColour kRed = 0xCC;
constexpr GraphColour kGreen = 0x6600;
constexpr GraphColour kGrey = 0xAAAAAA;
constexpr GraphColour kCursorColour = 0xFF;

// Language texts.
constexpr int kComputeText = 8;
constexpr int kCancelText = 14;
constexpr int kOkText = 15;
constexpr int kDriverText = 16;
constexpr int kNameText = 17;
constexpr int kTypeText = 22;
constexpr int kResponseHeadingText = 33;
constexpr int kParametersText = 34;
constexpr int kLevelText = 65; // curve captions 65 to 68
constexpr int kImpedanceText = 67;
constexpr int kInductanceText = 124;
constexpr int kAngleText = 258;
constexpr int kMillimetreText = 297;

const QString kNumericTag = QStringLiteral("+n");
constexpr float kDefaultAngle = 30;
constexpr int16_t kLoadedOffAxisAngle = 30;
const double kLeFactor = std::sqrt(10.0); // Le referred to 1 kHz against 10 kHz

// One numeric parameter: its index, caption, tooltip (language text and what follows it) and place.
struct NumericField
{
    int parameter;
    const char* caption;
    int tipText;
    const char* tipSuffix;
    int left; // the label's left; the field follows
    int top;
};

constexpr int Row(int n) { return kFirstRowTop + n * kRowPitch; }

// In tab order.
const NumericField kNumericFields[] = {
    {ParD, "D (mm):", 219, nullptr, kLeftLabel, Row(0)},
    {ParRe, "Re (ohm):", 222, " (ohm)", kLeftLabel, Row(1)},
    {ParFs, "Fs (Hz):", 221, " (Hz)", kLeftLabel, Row(2)},
    {ParQts, "Qts:", 227, nullptr, kLeftLabel, Row(3)},
    {ParQms, "Qms:", 229, nullptr, kLeftLabel, Row(4)},
    {ParSpl, "Spl (dB):", 231, " (dB SPL)", kLeftLabel, Row(5)},
    {ParFa, "Fa (Hz):", 242, " (Hz)", kRightLabel, Row(0)},
    {ParQa, "Qa:", 241, nullptr, kRightLabel, Row(1)},
    {ParPendenza, "dB/oct.:", 243, " (dB/oct)", kRightLabel, Row(2)},
    {ParLe, "Le (mH):", 232, " (mH)", kRightLabel, kImpedanceHeadingTop + 300 + kRowPitch},
};
constexpr int kFleTop = kImpedanceHeadingTop + 300;

// The editor's six curves.
struct CurveLook
{
    const char* unit;
    float yMin, yRange, yMinStep, yMaxStep;
    GraphColour colour;
};
constexpr CurveLook kCurveLooks[] = {
    {"dB", 60, 50, 1, 5, kBlue},       {"deg", -180, 360, 5, 45, kBlue}, {"ohm", 2, 20, 1, 2, kRed},
    {"deg", -180, 360, 5, 45, kGreen}, {"dB", 60, 50, 1, 5, kGrey},      {"deg", -180, 360, 5, 45, kBlue},
};
constexpr int kOnAxisLevel = 0, kOnAxisPhase = 1, kModulus = 2, kImpedancePhase = 3, kOffAxisLevel = 4,
              kOffAxisPhase = 5;

const QStringList kTypeNames{QStringLiteral("woofer"), QStringLiteral("midrange"), QStringLiteral("tweeter")};

int TwipsX(int pixels) { return kTwips.RoundToTwipsX(pixels); }
int TwipsY(int pixels) { return kTwips.RoundToTwipsY(pixels); }

void SetColours(QWidget* widget, const QColor& back, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPixmap StepPicture(bool plus)
{
    QPixmap picture(10, 10);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(0, 0, 9, 9);
    painter.setPen(Qt::black);
    painter.drawLine(2, 5, 7, 5);
    if (plus)
        painter.drawLine(5, 2, 5, 7);
    return picture;
}

QString Tag(const QWidget* field) { return field->property("Tag").toString(); }

QChar DecimalSeparator() { return QLocale().decimalPoint().at(0); }

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }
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

frmLoudspeaker::~frmLoudspeaker()
{
    Unload();
    delete BodeGraph1; // before the store it shows
}

// ---- Load ----------------------------------------------------------------------------------

void frmLoudspeaker::Form_Load()
{
    m_s.state.DialogoModaleAperto = true;
    SetColours(this, SharedPictures::BackColour(), Qt::white);
    setWindowIcon(QApplication::windowIcon());

    PosizioneFinestra& placement = m_s.placement;
    if (placement.Width <= 0)
        placement.Width = TwipsX(kDefaultWidthPixels);

    linAppColor = new QFrame(this);
    SetColours(linAppColor, SharedPictures::AccentColour(), Qt::white);
    BuildParameterPanel();
    BuildGraphPanel();
    BuildButtons();
    ImpostaCaptions();

    rtbDescrizione->show();
    ResizeLayout();
    resize(kTwips.RoundToPixelsX(placement.Width),
           kTwips.RoundToPixelsY(kHelpTop + kHelpHeight + kButtonHeight + kExtraHeight));
    if (placement.WindowState == 2)
        setWindowState(Qt::WindowMaximized);

    WheelCatcher1 = new WheelCatcher(*this);
    connect(WheelCatcher1, &WheelCatcher::MouseScroll, this, &frmLoudspeaker::MouseScroll);
}

void frmLoudspeaker::BuildParameterPanel()
{
    picParametri = new QWidget(this);
    SetColours(picParametri, kPanelBack, Qt::black);
    PlaceInTwips(picParametri, kMargin, kPanelTop, kParameterPanelWidth, kParameterPanelHeight);

    auto* caption = new ImageControl(picParametri);
    caption->setPicture(m_s.pictures.imgCaptionDark());
    PlaceInTwips(caption, 0, 0, kParameterPanelWidth, kCaptionHeight);
    lblCaptionParametri = new QLabel(caption);
    SetColours(lblCaptionParametri, Qt::transparent, Qt::white);
    lblCaptionParametri->setAutoFillBackground(false);
    PlaceInTwips(lblCaptionParametri, kMargin, 0, kParameterPanelWidth - kMargin, kCaptionHeight);

    QFont fieldFont = font();
    fieldFont.setBold(true);
    fieldFont.setPointSizeF(8.25);
    const auto makeLabel = [this](int parameter, int left, int top) {
        auto* label = new QLabel(picParametri);
        PlaceInTwips(label, left, top, kLabelWidth, kFieldHeight);
        lblVarWoofer[parameter] = label;
        return label;
    };
    const auto makeField = [&](int parameter, int left, int top, int width) {
        auto* field = new QLineEdit(picParametri);
        field->setFont(fieldFont);
        SetColours(field, Qt::white, Qt::black);
        PlaceInTwips(field, left, top, width, kFieldHeight);
        SelectAllOnFocus::Install(field);
        field->installEventFilter(this);
        txtValue[parameter] = field;
        connect(field, &QLineEdit::textChanged, this, [field] { EvidenziaCampo(field, false); });
        return field;
    };

    makeLabel(ParNome, kLeftLabel, kNameRowTop);
    QLineEdit* name = makeField(ParNome, kWideField, kNameRowTop, kWideFieldWidth);
    makeLabel(ParTipo, kLeftLabel, kTypeRowTop);
    cmbTipo = new QComboBox(picParametri);
    cmbTipo->setFont(fieldFont);
    PlaceInTwips(cmbTipo, kWideField, kTypeRowTop, kWideFieldWidth, kFieldHeight);
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, &frmLoudspeaker::TypeChanged);

    lblParametri = new QLabel(QStringLiteral("Thiele-Small"), picParametri);
    PlaceInTwips(lblParametri, kLeftLabel, kHeadingTop, kDivider - kLeftLabel, kFieldHeight);
    lblRisposta = new QLabel(picParametri);
    PlaceInTwips(lblRisposta, kRightLabel, kHeadingTop, kParameterPanelWidth - kRightLabel, kFieldHeight);
    lblImpedenza = new QLabel(picParametri);
    PlaceInTwips(lblImpedenza, kRightLabel, kImpedanceHeadingTop, kParameterPanelWidth - kRightLabel, kFieldHeight);
    for (QLabel* heading : {lblParametri, lblRisposta, lblImpedenza}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    auto* divider = new QFrame(picParametri);
    divider->setFrameShape(QFrame::VLine);
    PlaceInTwips(divider, kDivider, kHeadingTop, 15, kParameterPanelHeight - kHeadingTop - kMargin);

    QWidget* previous = cmbTipo;
    setTabOrder(name, cmbTipo);
    for (const NumericField& f : kNumericFields) {
        makeLabel(f.parameter, f.left, f.top)->setText(QString::fromLatin1(f.caption));
        const int fieldLeft = f.left == kLeftLabel ? kLeftField : kRightField;
        QLineEdit* field = makeField(f.parameter, fieldLeft, f.top, kFieldWidth);
        field->setProperty("Tag", kNumericTag);
        setTabOrder(previous, field);
        previous = field;
        const int pictureLeft = fieldLeft + kFieldWidth + 15;
        for (bool plus : {true, false}) {
            auto* picture = new ImageControl(picParametri);
            picture->setPicture(StepPicture(plus));
            PlaceInTwips(picture, pictureLeft, f.top + (plus ? 0 : kStepPictureSize + 15), kStepPictureSize,
                         kStepPictureSize);
            picture->setCursor(Qt::PointingHandCursor);
            picture->installEventFilter(this);
            const int parameter = f.parameter;
            connect(picture, &ImageControl::clicked, this,
                    [this, parameter, plus] { StepPictureClick(parameter, plus ? 1 : -1); });
            (plus ? imgPlus : imgMinus)[f.parameter] = picture;
        }
        // The widest value a field holds (Fs and Fa go up to 999999); with the step pictures on
        // its right, a field that needs more room takes it from its caption's side.
        SetWidestText(*field, QStringLiteral("999999"));
    }
    makeLabel(ParFLe, kRightLabel, kFleTop)->setText(QStringLiteral("FLe (Hz):"));
    lblFle = new QLabel(picParametri);
    lblFle->setFont(fieldFont);
    lblFle->setFrameShape(QFrame::Box);
    lblFle->setAlignment(Qt::AlignCenter);
    SetColours(lblFle, Qt::white, QColor(0xFF, 0, 0));
    PlaceInTwips(lblFle, kRightField, kFleTop, kFieldWidth, kFieldHeight);
    lblVarWoofer[ParNome]->setText(QString()); // captions in the current language: ImpostaCaptions

    rtbDescrizione = new QTextBrowser(this);
    rtbDescrizione->setReadOnly(true);
    SetColours(rtbDescrizione, Qt::white, Qt::black);
    rtbDescrizione->installEventFilter(this);
    PlaceInTwips(rtbDescrizione, kMargin, kHelpTop, kParameterPanelWidth, kHelpHeight);
    rtbDescrizione->hide();
}

void frmLoudspeaker::BuildGraphPanel()
{
    picGrafico = new QWidget(this);
    SetColours(picGrafico, kPanelBack, Qt::black);
    PlaceInTwips(picGrafico, kGraphPanelLeft, kPanelTop, kGraphPanelWidth, kGraphPanelHeight);
    picGrafico->installEventFilter(this);

    auto* caption = new ImageControl(picGrafico);
    caption->setObjectName(QStringLiteral("imgCaptionGrafico"));
    caption->setPicture(m_s.pictures.imgCaptionDark());
    lblCaptionGrafico = new QLabel(caption);
    SetColours(lblCaptionGrafico, Qt::transparent, Qt::white);
    lblCaptionGrafico->setAutoFillBackground(false);
    lblAngoloFuoriAsse = new QLabel(caption);
    SetColours(lblAngoloFuoriAsse, Qt::transparent, Qt::white);
    lblAngoloFuoriAsse->setAutoFillBackground(false);
    txtAngoloFuoriAsse = new QLineEdit(caption);
    SetColours(txtAngoloFuoriAsse, Qt::white, Qt::black);
    SelectAllOnFocus::Install(txtAngoloFuoriAsse);
    txtAngoloFuoriAsse->installEventFilter(this);
    connect(txtAngoloFuoriAsse, &QLineEdit::textChanged, this, &frmLoudspeaker::AngleChanged);
    // A stepped angle shows two decimals, and one stepped below nought its sign, until the check.
    SetWidestText(*txtAngoloFuoriAsse, QStringLiteral("-90.00"));

    BodeGraph1 = new BodeGraph(m_curves, m_s.texts, picGrafico);
    m_curves.SetBackColor(kGraphBack);
    m_curves.SetGridStyle(2);
    m_curves.SetTitleColor(kGrey);
    m_curves.SetCursorColor(kCursorColour);
    m_curves.SetTransparent(false);
    m_curves.SetxAxisCaption(QString());
    m_curves.SetPrintTitle(QString());
}

void frmLoudspeaker::BuildButtons()
{
    QFont buttonFont = font();
    buttonFont.setPointSizeF(9.75);
    const auto makeButton = [&](int left) {
        auto* button = new QPushButton(this);
        button->setFont(buttonFont);
        button->setAutoDefault(false);
        PlaceInTwips(button, left, kButtonTop, kButtonWidth, kButtonHeight);
        return button;
    };
    cmdOk = makeButton(120);
    cmdCancel = makeButton(1560);
    cmdCalcola = makeButton(3000);
    cmdCalcola->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmLoudspeaker::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLoudspeaker::cmdCancel_Click);
    connect(cmdCalcola, &QPushButton::clicked, this, &frmLoudspeaker::VerificaECalcola);
    setTabOrder(txtValue.at(ParLe), cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    setTabOrder(cmdCancel, cmdCalcola);
}

void frmLoudspeaker::ImpostaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    lblCaptionGrafico->setText(t.LanguageString(kLevelText) + QStringLiteral(" - ") + t.LanguageString(kImpedanceText));
    lblCaptionParametri->setText(t.LanguageString(kParametersText));
    lblRisposta->setText(t.LanguageString(kResponseHeadingText));
    lblImpedenza->setText(t.LanguageString(kInductanceText) + QStringLiteral(":"));
    lblVarWoofer.at(ParTipo)->setText(t.LanguageString(kTypeText));
    lblVarWoofer.at(ParNome)->setText(t.LanguageString(kNameText));
    lblAngoloFuoriAsse->setText(t.LanguageString(kAngleText) + QStringLiteral(" (°):"));
    lblAngoloFuoriAsse->adjustSize();
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    cmdCalcola->setText(t.LanguageString(kComputeText));

    cmbTipo->setToolTip(t.LanguageString(210));
    txtValue.at(ParNome)->setToolTip(t.LanguageString(211));
    for (const NumericField& f : kNumericFields) {
        QString tip = t.LanguageString(f.tipText);
        if (f.parameter == ParD)
            tip += QStringLiteral(" (") + t.LanguageString(kMillimetreText) + QStringLiteral(")");
        else if (f.tipSuffix)
            tip += QString::fromLatin1(f.tipSuffix);
        txtValue.at(f.parameter)->setToolTip(tip);
    }
    lblFle->setToolTip(t.LanguageString(233) + QStringLiteral(" (Hz)"));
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
    cmbTipo->setCurrentIndex(-1);
}

void frmLoudspeaker::ImpostaGrafico()
{
    for (int k = 0; k <= kOffAxisPhase; ++k) {
        const CurveLook& look = kCurveLooks[k];
        m_curves.CurveSet(k, QString::fromLatin1(look.unit), 0, false, look.yMin, look.yRange, look.yMinStep,
                          look.yMaxStep, QString(), look.colour, 0);
        m_curves.SetCurveVisible(k, k != kOnAxisPhase);
    }
    m_curves.SetScaleCurve(0, kOnAxisLevel);
    m_curves.SetScaleCurve(1, kImpedancePhase);
    m_curves.SetScaleCurve(2, kModulus);
    m_curves.SetPropertiesFile(QString());
    for (int k = 0; k <= kOffAxisLevel; ++k)
        m_curves.SetCurvePermanent(k, false);
}

// ---- The way -------------------------------------------------------------------------------

int16_t frmLoudspeaker::Way() const { return static_cast<int16_t>(ReadNumberText(txtIndex.text())); }

QLineEdit* frmLoudspeaker::Field(int parameter) const
{
    const auto it = txtValue.find(parameter);
    return it == txtValue.end() ? nullptr : it->second;
}

float frmLoudspeaker::Number(int parameter) const { return TextToNumber(txtValue.at(parameter)->text()); }

void frmLoudspeaker::LoadWay(const QString& text)
{
    if (text.isEmpty())
        return;
    const int16_t way = Way();
    const DatiAltoparlante& driver = m_s.state.ProgettoCorrente.Altoparlante(way);
    setWindowTitle(m_s.texts.LanguageString(kDriverText) + QStringLiteral(" %1 - ").arg(way + 1)
                   + driver.Parametro(ParNome).ToText());
    ImpostaGrafico();

    const VariantArray& env = m_s.state.Environment;
    txtAngoloFuoriAsse->setText(FormatDecimals(env(EnvAngoloFuoriAsse).ToDouble(), 0));
    if (TextToNumber(txtAngoloFuoriAsse->text()) <= 0)
        txtAngoloFuoriAsse->setText(QString::number(kDefaultAngle));

    for (int parameter = 0; parameter <= VariantArray::LastIndex; ++parameter) {
        const Variant& value = driver.Parametro(parameter);
        if (parameter == ParTipo) {
            const double type = value.ToDouble();
            cmbTipo->setCurrentIndex(
                type >= 0 && type < kTypeNames.size() && type == std::floor(type) ? static_cast<int>(type) : -1);
        } else if (QLineEdit* field = Field(parameter)) {
            field->setText(value.ToText());
        }
    }
    CaricaCurveAltoparlanteOProgetto(way);
    for (int k : {kOnAxisLevel, kModulus, kImpedancePhase, kOffAxisLevel})
        m_curves.SetCurveEnabled(k, true);
    m_curves.SetCurveEnabled(kOnAxisPhase, false);
    m_curves.SetCurvesChanged(true);
    m_curves.SetTitle(driver.Parametro(ParNome).ToText());
    m_curves.SetPrintTitle(driver.Parametro(ParNome).ToText());
}

void frmLoudspeaker::CaricaCurveAltoparlanteOProgetto(int16_t way)
{
    const CurveVia& stored = m_s.state.CurveAltoparlanti(way);
    const int last = m_curves.Points();
    for (int k = 0; k <= kImpedancePhase; ++k)
        for (int i = 0; i <= last; ++i)
            m_curves.SetCurves(k, i, stored.Valore(k)(i));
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
    if (lblFle->text() == (isWoofer ? others : woofer)) {
        const double le = Number(ParLe);
        txtValue.at(ParLe)->setText(FormatDecimals(isWoofer ? le * kLeFactor : le / kLeFactor, 2));
        VerificaECalcola();
    }
    lblFle->setText(isWoofer ? woofer : others);
}

void frmLoudspeaker::AngleChanged()
{
    m_curves.SetCurveCaption(kOffAxisLevel,
                             m_s.texts.LanguageString(kLevelText) + QStringLiteral(" ")
                                 + FormatDecimals(TextToNumber(txtAngoloFuoriAsse->text()), 0) + QStringLiteral("°"));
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
    state.DialogCancelled = false;
    if (txtIndex.text().isEmpty())
        return;
    const LoudspeakerFieldValues values = FieldValues();
    float angle = TextToNumber(txtAngoloFuoriAsse->text());
    if (const std::optional<int> refused = FirstRefusedField(values)) {
        if (QLineEdit* field = *refused == ParTipo ? nullptr : Field(*refused))
            EvidenziaCampo(field, true);
        state.DialogCancelled = true;
        return;
    }
    if (angle < 0) {
        angle = 0;
        txtAngoloFuoriAsse->setText(QStringLiteral("0"));
    } else if (angle > 90) {
        angle = 90;
        txtAngoloFuoriAsse->setText(QStringLiteral("90"));
    }
    if (values.Re > 0) {
        ComputeCurves(values, angle);
        m_checked = {true, true};
    } else {
        // No driver on the way: nothing to compute, and the way keeps its switch until OK.
        m_checked = {false, false};
    }
}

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
    // The setting takes the angle as typed, before the check brings it into 0 to 90.
    state.Environment(EnvAngoloFuoriAsse) = Variant::Single(TextToNumber(txtAngoloFuoriAsse->text()));
    VerificaECalcola();
    if (state.DialogCancelled)
        return;
    hide();
    const int16_t way = Way();
    StoreDriver(way);
    GeometryChain(m_s.engine);
    VerificaAltoparlante(m_s.engine, way);
    UpdateFilterWindow(way);
    CalcolaCurve(m_s.engine, -1, false);
    accept();
}

void frmLoudspeaker::StoreDriver(int16_t way)
{
    AppState& state = m_s.state;
    Progetto& project = state.ProgettoCorrente;
    DatiAltoparlante& driver = project.Altoparlante(way);
    VariantArray& params = driver.Parametro;
    params(ParTipo) = Variant::Integer16(static_cast<int16_t>(cmbTipo->currentIndex()));
    if (state.FiltroInizializzato.at(way))
        m_s.engine.Filters().SetTypeCaption(way, cmbTipo->currentText());
    params(ParNome) = Variant::Text(txtValue.at(ParNome)->text());
    params(ParFLe) = Variant::Double(1000.0 * TextToNumber(lblFle->text()));
    for (const NumericField& f : kNumericFields)
        params(f.parameter) = Variant::Single(Number(f.parameter));

    // The flags of the last check go in with the parameters they were found for.
    const int16_t defined = RecordBoolean(m_checked.defined);
    driver.Definito = driver.CurveDisponibili = driver.RispostaPresente = driver.ImpedenzaPresente = defined;
    if (m_checked.activateWay)
        project.Via(way).Attiva = RecordTrue;

    if (driver.Definito == RecordFalse)
        return;
    CurveVia& stored = state.CurveAltoparlanti(way);
    for (int k = 0; k <= kImpedancePhase; ++k)
        for (int i = 0; i <= m_curves.Points(); ++i)
            stored.Valore(k)(i) = m_curves.Curves(k, i);
    m_s.engine.CurvesFromFile.at(way) = false; // computed from the parameters, as an undo would
}

void frmLoudspeaker::UpdateFilterWindow(int16_t way)
{
    frmFiltro* window = m_s.filterWindow ? m_s.filterWindow(way) : nullptr;
    if (!window)
        return;
    const bool active = m_s.state.ProgettoCorrente.Via(way).Attiva != RecordFalse;
    SetWaySwitch(*window, m_s.state, active, active);
}

void frmLoudspeaker::cmdCancel_Click()
{
    m_s.state.DialogCancelled = true;
    reject();
}

void frmLoudspeaker::ShowModal()
{
    CentreOnScreen(*this);
    exec();
}

void frmLoudspeaker::done(int result)
{
    Unload();
    QDialog::done(result);
}

void frmLoudspeaker::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    PosizioneFinestra& p = m_s.placement;
    p.Width = TwipsX(width());
    p.Height = TwipsY(height());
    p.Left = TwipsX(x());
    p.Top = TwipsY(y());
    p.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    m_curves.SaveProperties();
    m_s.state.DialogoModaleAperto = false;
}

// ---- Input aids ----------------------------------------------------------------------------

bool frmLoudspeaker::Marked(const QWidget* field)
{
    return field->palette().color(QPalette::Base) == QColor(204, 0, 0);
}

void frmLoudspeaker::IncrementaValore(QLineEdit* field, int direction)
{
    const std::optional<QString> stepped = SteppedValueText(field->text(), direction);
    if (!stepped)
        return;
    field->setText(*stepped);
    VerificaECalcola();
}

void frmLoudspeaker::StepPictureClick(int parameter, int direction)
{
    MostraDescrizioneParametro(rtbDescrizione, m_s.texts, static_cast<int16_t>(parameter));
    IncrementaValore(txtValue.at(parameter), direction);
}

void frmLoudspeaker::MouseScroll(int, int direction, int, int, QWidget* under)
{
    QLineEdit* current = Field(ParametroCorrente);
    if (current && under == current) {
        if (ParametroCorrente == ParNome)
            return;
        if (Tag(current).contains(u'+') && direction == -1 && Marked(current))
            return;
        IncrementaValore(current, direction);
    } else if (under == txtAngoloFuoriAsse) {
        IncrementaValore(txtAngoloFuoriAsse, direction);
    }
}

bool frmLoudspeaker::FieldKey(QLineEdit* field, int parameter, const QKeyEvent& key)
{
    const QString tag = Tag(field);
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        if (parameter == ParNome || tag.contains(u'x') || !tag.contains(u'+'))
            return true;
        if (key.key() == Qt::Key_Up)
            IncrementaValore(field, 1);
        else if (!Marked(field))
            IncrementaValore(field, -1);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || key.key() == Qt::Key_Escape || IsEditingKey(key))
        return false;
    ParametroCorrente = static_cast<int16_t>(parameter);
    if (key.key() == Qt::Key_Backspace)
        return false;
    if (IsEnter(key)) {
        cmdCalcola->click();
        return true;
    }
    if (tag.contains(u'x'))
        return true;
    if (!tag.contains(u'n'))
        return false;
    return !AcceptsNumericKey(typed.at(0), field->text(), DecimalSeparator());
}

bool frmLoudspeaker::AngleKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
        IncrementaValore(txtAngoloFuoriAsse, key.key() == Qt::Key_Up ? 1 : -1);
        return true;
    }
    const QString typed = key.text();
    if (typed.isEmpty() || key.key() == Qt::Key_Escape || key.key() == Qt::Key_Backspace || IsEditingKey(key))
        return false;
    if (IsEnter(key)) {
        cmdCalcola->click();
        return true;
    }
    return !AcceptsNumericKey(typed.at(0), txtAngoloFuoriAsse->text(), DecimalSeparator());
}

bool frmLoudspeaker::StepPictureMouse(ImageControl* picture, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !PulsantePremuto) {
        PulsantePremuto = true;
        PulsanteRilasciato = false;
        picture->move(picture->pos() + QPoint(1, 1));
    } else if (event->type() == QEvent::MouseButtonRelease && !PulsanteRilasciato) {
        PulsantePremuto = false;
        PulsanteRilasciato = true;
        picture->move(picture->pos() - QPoint(1, 1));
    }
    return false;
}

bool frmLoudspeaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picGrafico && event->type() == QEvent::Resize) {
        GraphPanelLayout();
        return false;
    }
    if (watched == rtbDescrizione)
        return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (auto* picture = qobject_cast<ImageControl*>(watched))
        return StepPictureMouse(picture, event);
    if (watched == txtAngoloFuoriAsse)
        return event->type() == QEvent::KeyPress && AngleKey(static_cast<const QKeyEvent&>(*event));
    for (const auto& [parameter, field] : txtValue) {
        if (watched != field)
            continue;
        if (event->type() == QEvent::KeyPress)
            return FieldKey(field, parameter, static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::FocusIn) {
            MostraDescrizioneParametro(rtbDescrizione, m_s.texts, static_cast<int16_t>(parameter));
            ParametroCorrente = static_cast<int16_t>(parameter);
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoudspeaker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- Layout --------------------------------------------------------------------------------

void frmLoudspeaker::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeLayout();
}

void frmLoudspeaker::ResizeLayout()
{
    if (!picGrafico || !cmdCalcola)
        return;
    const int innerWidth = TwipsX(width());
    const int innerHeight = TwipsY(height());
    int w = innerWidth - kGraphPanelLeft - kMargin;
    if (w <= kNarrowGraphPanel)
        w = kFallbackGraphPanelWidth;
    int h = innerHeight - kPanelTop - kMargin;
    if (h < kParameterPanelHeight)
        h = kParameterPanelHeight;
    PlaceInTwips(linAppColor, 0, 0, innerWidth, TwipsY(3));
    PlaceInTwips(picGrafico, kGraphPanelLeft, kPanelTop, w, h);
    int t = innerHeight - kButtonHeight - kMargin;
    if (t < kHelpTop + kHelpHeight + kMargin)
        t = kHelpTop + kHelpHeight + kMargin;
    for (QPushButton* button : {cmdOk, cmdCancel, cmdCalcola})
        button->move(button->x(), kTwips.RoundToPixelsY(t));
}

void frmLoudspeaker::GraphPanelLayout()
{
    const int innerWidth = TwipsX(picGrafico->width());
    const int innerHeight = TwipsY(picGrafico->height());
    QWidget* strip = lblCaptionGrafico->parentWidget();
    PlaceInTwips(strip, 0, 0, innerWidth, kCaptionHeight);
    // The box keeps the width its widest angle needs; the caption before it moves aside.
    const int boxWidth = std::max(kAngleBoxWidth, TwipsX(txtAngoloFuoriAsse->minimumWidth()));
    const int boxLeft = innerWidth - boxWidth - kMargin;
    PlaceInTwips(txtAngoloFuoriAsse, boxLeft, (kCaptionHeight - kAngleBoxHeight) / 2, boxWidth, kAngleBoxHeight);
    const int labelWidth = TwipsX(lblAngoloFuoriAsse->width());
    PlaceInTwips(lblAngoloFuoriAsse, boxLeft - labelWidth - 30, 0, labelWidth, kCaptionHeight);
    PlaceInTwips(lblCaptionGrafico, kMargin, 0, boxLeft - labelWidth - 30 - kMargin, kCaptionHeight);
    PlaceInTwips(BodeGraph1, 0, kCaptionHeight, innerWidth, innerHeight - kCaptionHeight);
}
