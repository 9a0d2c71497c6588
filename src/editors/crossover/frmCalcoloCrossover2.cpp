#include "editors/crossover/frmCalcoloCrossover2.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "editors/crossover/CreaFinestreFiltro.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "editors/crossover/ViewMenu.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterSynthesis.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/ReloadFilterWindows.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/BalloonTip.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/ImageControl.h"
#include "widgets/PanelColour.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

const QColor kGreyedLabel(0xAA, 0xAA, 0xAA);
const QColor kConnector(0xCC, 0x00, 0x00);

constexpr int kDialogWidth = 8520;
constexpr int kPanelPitch = 1980; // twips between the driver panels
constexpr int kDriverPanelTop = 375;
constexpr int kDriverPanelHeight = 1410;
constexpr int kButtonHeight = 375;

constexpr int kAllPassText = 19;
constexpr int kConstantPowerText = 20;
constexpr int kCompromiseText = 21;
constexpr double kDefaultPeak = 1.3; // dB, the compromise's peak until the user gives one
constexpr int kBalloonTitleText = 300;
constexpr int kBalloonText = 307;
constexpr int kBalloonIcon = 16;

constexpr float kLowestFrequency = 20.0f;
constexpr float kHighestFrequency = 20000.0f;
constexpr float kHighestPeak = 3.0f;

QWidget* Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    SetPaletteColour(panel, QPalette::Window, kPanelBack);
    return panel;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

// A whole number of the record, or -1 where it holds none that fits.
int WholeNumber(const Variant& value)
{
    const double number = value.ToDouble();
    return std::isfinite(number) && std::fabs(number) < 1e6 ? static_cast<int>(RoundHalfEven(number)) : -1;
}

bool EmptyOrZero(const Variant& value) { return value.IsEmpty() || value.ToDouble() == 0.0; }

// The drivers' polarities by the number of ways and the order; the woofer is always "+".
QString Polarity(int way, int ways, int order)
{
    const bool inverted = (way == 0 && ways == 2 && (order == 2 || order == 3))
        || (way == 1 && ways == 3 && order == 2);
    return inverted ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace

frmCalcoloCrossover2::frmCalcoloCrossover2(CrossoverDesignServices services, QWidget* parent)
    : QDialog(parent),
      m_s(services)
{
    AppState& state = m_s.engine.State;
    state.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmCalcoloCrossover2"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    for (int w = 0; w < WayCount; ++w)
        m_wayColours.at(w) = ToQColor(m_s.engine.Graphs.Response.CurveColor(CurvaGrafico::Level(w)));

    BuildControls();
    // The OK button's bottom lines up with the woofer panel's; the check box and its label sit
    // on the buttons' middle.
    const int okTop = kDriverPanelTop + 2 * kPanelPitch + kDriverPanelHeight - kButtonHeight;
    PlaceInTwips(cmdOk, 3375, okTop, 1200, kButtonHeight);
    PlaceInTwips(cmdCancel, 2040, okTop, 1200, kButtonHeight);
    PlaceInTwips(chkAggiornaGrafici, 120, okTop + kButtonHeight / 2 - 195 / 2, 195, 195);
    PlaceInTwips(lblAggiornaGrafici, 375, okTop + kButtonHeight / 2 - 195 / 2, 1530, 195);
    setFixedSize(kTwips.RoundToPixelsX(kDialogWidth), kTwips.RoundToPixelsY(okTop + kButtonHeight + 120));

    ImpostaCaptions();
    RiempiListe();
    Connect();
    ImpostaAltoparlanti();
    CaricaDati();
}

frmCalcoloCrossover2::~frmCalcoloCrossover2() { m_s.engine.State.DialogoModaleAperto = false; }

int frmCalcoloCrossover2::Ways() const { return cmbNumeroVie->currentIndex() + 2; }

// ---- Controls ------------------------------------------------------------------------------

void frmCalcoloCrossover2::BuildControls()
{
    const QFont bold = Bold(font());
    auto caption = [this](QWidget* panel, int width) {
        auto* strip = new ImageControl(panel);
        strip->setPicture(m_s.pictures.imgCaptionDark());
        PlaceInTwips(strip, 0, 0, width, 255);
        return strip;
    };
    auto box = [&](QWidget* panel) {
        auto* edit = new QLineEdit(panel);
        edit->setFont(bold);
        SelectAllOnFocus::Install(edit);
        return edit;
    };

    QWidget* picCrossover = Panel(this);
    PlaceInTwips(picCrossover, 120, 120, 4455, 1245);
    caption(picCrossover, 4425);
    auto* lblCrossover = new QLabel(picCrossover);
    lblCrossover->setObjectName(QStringLiteral("lblCrossover"));
    lblCrossover->setFont(bold);
    SetPaletteColour(lblCrossover, QPalette::WindowText, Qt::white);
    PlaceInTwips(lblCrossover, 120, 30, 3500, 195);
    auto* lblNumeroVie = new QLabel(picCrossover);
    lblNumeroVie->setObjectName(QStringLiteral("lblNumeroVie"));
    PlaceInTwips(lblNumeroVie, 120, 435, 975, 195);
    cmbNumeroVie = new QComboBox(picCrossover);
    cmbNumeroVie->setFont(bold);
    PlaceInTwips(cmbNumeroVie, 1200, 375, 1000, 315);
    auto* lblOrdineFiltro = new QLabel(picCrossover);
    lblOrdineFiltro->setObjectName(QStringLiteral("lblOrdineFiltro"));
    lblOrdineFiltro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInTwips(lblOrdineFiltro, 2520, 435, 750, 195);
    cmbOrdineFiltro = new QComboBox(picCrossover);
    cmbOrdineFiltro->setFont(bold);
    PlaceInTwips(cmbOrdineFiltro, 3335, 360, 1000, 315);
    optAPC = new QRadioButton(QStringLiteral("APC"), picCrossover);
    PlaceInTwips(optAPC, 120, 870, 650, 195);
    optCPC = new QRadioButton(QStringLiteral("CPC"), picCrossover);
    PlaceInTwips(optCPC, 840, 870, 650, 195);
    optCompromesso = new QRadioButton(picCrossover);
    PlaceInTwips(optCompromesso, 1560, 870, 1300, 195);
    lblAmpiezzaPicco = new QLabel(picCrossover);
    lblAmpiezzaPicco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceInTwips(lblAmpiezzaPicco, 2895, 870, 985, 195);
    txtAmpiezzaPicco = box(picCrossover);
    PlaceInTwips(txtAmpiezzaPicco, 3900, 810, 435, 315);
    lblAmpiezzaPicco->setEnabled(false);
    txtAmpiezzaPicco->setEnabled(false);

    for (int k = 0; k < 2; ++k) {
        QWidget* picFiltro = Panel(this);
        PlaceInTwips(picFiltro, 120, k == 0 ? 1529 : 3480, 4455, 840);
        caption(picFiltro, 4425);
        lblFt.at(k) = new QLabel(picFiltro);
        PlaceInTwips(lblFt.at(k), 120, 435, 2895, 195);
        txtFt.at(k) = box(picFiltro);
        PlaceInTwips(txtFt.at(k), 3335, 375, 1000, 315);
    }

    for (int w = 0; w < WayCount; ++w) {
        const int top = kPanelPitch * w;
        lblAltoparlante.at(w) = new QLabel(this);
        lblAltoparlante.at(w)->setFont(bold);
        PlaceInTwips(lblAltoparlante.at(w), 4828, 150 + top, w == 1 ? 3760 : 3495, 195);
        QWidget* panel = Panel(this);
        picAltoparlante.at(w) = panel;
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
        PlaceInTwips(panel, 4690, kDriverPanelTop + top, 3760, kDriverPanelHeight);
        imgSpeakerButton.at(w) = new ImageControl(panel);
        imgSpeakerButton.at(w)->setPicture(m_s.pictures.imgButton());
        imgSpeakerButton.at(w)->setCursor(Qt::PointingHandCursor);
        PlaceInTwips(imgSpeakerButton.at(w), 120, 120, 1170, 1170);
        imgSpeaker1.at(w) = new ImageControl(panel);
        imgSpeaker1.at(w)->setCursor(Qt::PointingHandCursor);
        for (ImageControl* picture : {imgSpeakerButton.at(w), imgSpeaker1.at(w)}) {
            picture->setMouseTracking(true);
            picture->installEventFilter(this);
        }
        lblSPeakerFile.at(w) = new QLabel(panel);
        PlaceInTwips(lblSPeakerFile.at(w), 1440, 120, 1490, 195);
        txtAltoparlante.at(w) = box(panel);
        PlaceInTwips(txtAltoparlante.at(w), 1380, 360, 2000, 315);
        lblRe.at(w) = new QLabel(panel);
        PlaceInTwips(lblRe.at(w), 1380, 885, 1420, 195);
        txtRe.at(w) = box(panel);
        PlaceInTwips(txtRe.at(w), 2890, 825, 750, 315);
    }

    chkAggiornaGrafici = new QCheckBox(this);
    chkAggiornaGrafici->setChecked(true);
    lblAggiornaGrafici = new QLabel(this);
    SetPaletteColour(lblAggiornaGrafici, QPalette::WindowText, Qt::white);
    QFont buttons = font();
    buttons.setPointSizeF(9.75);
    cmdCancel = new QPushButton(this);
    cmdOk = new QPushButton(this);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setFont(buttons);
        button->setAutoDefault(false);
    }
    cmdOk->setDefault(true);
}

void frmCalcoloCrossover2::Connect()
{
    connect(cmbNumeroVie, &QComboBox::currentIndexChanged, this, [this] { cmbNumeroVie_Click(); });
    connect(cmbOrdineFiltro, &QComboBox::currentIndexChanged, this, [this] { cmbOrdineFiltro_Click(); });
    for (QRadioButton* option : {optAPC, optCPC, optCompromesso})
        connect(option, &QRadioButton::toggled, this, [this] { Allineamento_Click(); });
    auto clearMark = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textChanged, this, [box] { EvidenziaCampo(box, false); });
    };
    for (QLineEdit* box : txtFt)
        clearMark(box);
    for (QLineEdit* box : txtRe)
        clearMark(box);
    clearMark(txtAmpiezzaPicco);
    for (int16_t w = 0; w < WayCount; ++w) {
        connect(txtAltoparlante.at(w), &QLineEdit::textChanged, this, [this, w] { txtAltoparlante_Change(w); });
        txtAltoparlante.at(w)->installEventFilter(this); // after the selection on focus, so it runs first
        for (ImageControl* picture : {imgSpeakerButton.at(w), imgSpeaker1.at(w)})
            connect(picture, &ImageControl::clicked, this, [this, w] { imgSpeaker1_Click(w); });
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmCalcoloCrossover2::ImpostaCaptions()
{
    const LanguageTexts& t = m_s.engine.Lingua;
    setWindowTitle(t.LanguageString(80));
    findChild<QLabel*>(QStringLiteral("lblCrossover"))->setText(t.LanguageString(100));
    findChild<QLabel*>(QStringLiteral("lblNumeroVie"))->setText(t.LanguageString(37) + QStringLiteral(":"));
    findChild<QLabel*>(QStringLiteral("lblOrdineFiltro"))->setText(t.LanguageString(24) + QStringLiteral(":"));
    lblAmpiezzaPicco->setText(t.LanguageString(46) + QStringLiteral(" (dB):"));
    for (QLabel* label : lblFt)
        label->setText(t.LanguageString(36) + QStringLiteral(" (Hz):"));
    lblAggiornaGrafici->setText(t.LanguageString(261));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    for (int w = 0; w < WayCount; ++w) {
        imgSpeaker1.at(w)->setToolTip(t.LanguageString(87));
        imgSpeakerButton.at(w)->setToolTip(t.LanguageString(87));
    }
}

void frmCalcoloCrossover2::RiempiListe()
{
    const QSignalBlocker waysBlocker(cmbNumeroVie);
    const QSignalBlocker orderBlocker(cmbOrdineFiltro);
    cmbNumeroVie->clear();
    cmbNumeroVie->addItems({QStringLiteral("2"), QStringLiteral("3")});
    cmbNumeroVie->setCurrentIndex(-1);
    cmbOrdineFiltro->clear();
    cmbOrdineFiltro->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cmbOrdineFiltro->setCurrentIndex(-1);
}

void frmCalcoloCrossover2::ImpostaAltoparlanti()
{
    const LanguageTexts& t = m_s.engine.Lingua;
    for (int w = 0; w < WayCount; ++w) {
        lblAltoparlante.at(w)->setText(DriverCaption(static_cast<int16_t>(w)));
        lblRe.at(w)->setText(t.LanguageString(25) + QStringLiteral(" (ohm):"));
        lblSPeakerFile.at(w)->setText(t.LanguageString(16) + QStringLiteral(":"));
        const GraphColour colour = m_s.engine.Graphs.Response.CurveColor(CurvaGrafico::Level(w));
        SetPaletteColour(lblAltoparlante.at(w), QPalette::WindowText, ToQColor(TextColourOn(colour)));
    }
    optAPC->setToolTip(t.LanguageString(kAllPassText));
    optCPC->setToolTip(t.LanguageString(kConstantPowerText));
    optCompromesso->setText(t.LanguageString(kCompromiseText));
    optCompromesso->setToolTip(t.LanguageString(kCompromiseText));
}

// "Driver 2 - Midrange": the word, the way's number and the driver's type.
QString frmCalcoloCrossover2::DriverCaption(int16_t way) const
{
    const LanguageTexts& t = m_s.engine.Lingua;
    const Variant& type = m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo);
    return t.LanguageString(16) + QStringLiteral(" %1 - ").arg(way + 1)
        + t.LanguageString(kDriverTypeTexts + WholeNumber(type));
}

void frmCalcoloCrossover2::MostraAltoparlante(int16_t way)
{
    const AppState& state = m_s.engine.State;
    const frmFiltro* window = m_s.windows.FinestraFiltro(way);
    const QPixmap& picture = state.ProgettoCorrente.Aperto != RecordFalse && window
        ? window->imgSpeaker1->picture()
        : m_s.pictures.imgSpeakerType(WholeNumber(state.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo)));
    ImageControl* image = imgSpeaker1.at(way);
    const QRect button = imgSpeakerButton.at(way)->geometry();
    const QSize size = picture.size().boundedTo(button.size());
    image->setPicture(picture);
    image->setGeometry(button.left() + (button.width() - size.width()) / 2,
                       button.top() + (button.height() - size.height()) / 2, size.width(), size.height());
    image->raise();
}

// Re, name and picture of a driver panel from the project.
void frmCalcoloCrossover2::MostraDatiAltoparlante(int16_t way)
{
    const DatiAltoparlante& driver = m_s.engine.State.ProgettoCorrente.Altoparlante(way);
    txtRe.at(way)->setText(FormatDecimals(driver.Parametro(ParRe).ToDouble(), 2));
    const QString name = driver.Parametro(ParNome).ToText();
    m_names.at(way) = name.isEmpty() ? m_s.engine.Lingua.LanguageString(142 - way) : name;
    ShowNameCut(way);
    MostraAltoparlante(way);
}

void frmCalcoloCrossover2::CaricaDati()
{
    Progetto& p = m_s.engine.State.ProgettoCorrente;
    Variant& ways = p.Generale(GenNumeroVie);
    if (EmptyOrZero(ways))
        ways = Variant::Integer16(2);
    Variant& order = p.Via(0).Parametro(ViaOrdine);
    if (EmptyOrZero(order))
        order = Variant::Integer16(2);

    const double lower = p.Via(2).Parametro(ViaFtPB).ToDouble();
    if (lower > 0)
        txtFt[1]->setText(QString::number(std::floor(lower), 'f', 0));
    const double upper = p.Via(0).Parametro(ViaFtPA).ToDouble();
    if (upper > 0)
        txtFt[0]->setText(QString::number(std::floor(upper), 'f', 0));

    // Read as the synthesis reads it, so that a project stored under the other language's texts
    // shows the alignment it was designed with. A project with none chosen yet offers the all-pass.
    const FilterAlignment alignment = AlignmentOfText(p.Via(0).Parametro(ViaAllineamento).ToText());
    if (alignment == FilterAlignment::ConstantPower) {
        optCPC->setChecked(true);
    } else if (alignment == FilterAlignment::Compromise) {
        optCompromesso->setChecked(true);
        txtAmpiezzaPicco->setText(FormatDecimals(p.Via(0).Parametro(ViaAmpiezzaPicco).ToDouble(), 1));
    } else {
        optAPC->setChecked(true);
    }

    cmbOrdineFiltro->setCurrentIndex(WholeNumber(order) - 1);
    cmbNumeroVie->setCurrentIndex(WholeNumber(ways) - 2);
    // The default peak in the user's number format, the one the box takes and reads.
    if (txtAmpiezzaPicco->text().isEmpty())
        txtAmpiezzaPicco->setText(FormatDecimals(kDefaultPeak, 1));
    for (int16_t w = 0; w < WayCount; ++w)
        MostraDatiAltoparlante(w);
    if (m_s.engine.Yield)
        m_s.engine.Yield();
}

// ---- Handlers ------------------------------------------------------------------------------

void frmCalcoloCrossover2::cmbNumeroVie_Click()
{
    int order = cmbOrdineFiltro->currentIndex();
    {
        const QSignalBlocker blocker(cmbOrdineFiltro);
        cmbOrdineFiltro->clear();
        cmbOrdineFiltro->addItems({QStringLiteral("1"), QStringLiteral("2")});
        if (cmbNumeroVie->currentIndex() <= 0)
            cmbOrdineFiltro->addItems({QStringLiteral("3"), QStringLiteral("4")});
        if (order > cmbOrdineFiltro->count() - 1)
            order = cmbOrdineFiltro->count() - 1;
        cmbOrdineFiltro->setCurrentIndex(order);
    }
    cmbOrdineFiltro_Click();
    AggiornaNumeroVie();
}

void frmCalcoloCrossover2::cmbOrdineFiltro_Click()
{
    const int order = cmbOrdineFiltro->currentIndex();
    const int ways = cmbNumeroVie->currentIndex();
    const bool evenOrderOfTwoWays = (order == 1 || order == 3) && ways == 0;
    if (!evenOrderOfTwoWays && ways == 1)
        optAPC->setChecked(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{optAPC, optCPC, optCompromesso, txtAmpiezzaPicco, lblAmpiezzaPicco})
        control->setEnabled(evenOrderOfTwoWays);
}

void frmCalcoloCrossover2::Allineamento_Click()
{
    txtAmpiezzaPicco->setEnabled(optCompromesso->isChecked());
    lblAmpiezzaPicco->setEnabled(optCompromesso->isChecked());
}

void frmCalcoloCrossover2::AggiornaNumeroVie()
{
    const int ways = cmbNumeroVie->currentIndex();
    if (ways < 0)
        return;
    const bool three = ways == 1;
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtFt[1], txtAltoparlante[1], txtRe[1], imgSpeaker1[1], imgSpeakerButton[1]})
        control->setEnabled(three);
    for (QLabel* label : {lblFt[1], lblAltoparlante[1], lblSPeakerFile[1], lblRe[1]}) {
        label->setEnabled(true);
        SetPaletteColour(label, QPalette::WindowText, three ? QColor(Qt::black) : kGreyedLabel);
    }
    for (QLineEdit* box : {txtFt[1], txtAltoparlante[1], txtRe[1]})
        if (three)
            SetPaletteColour(box, QPalette::Text, Qt::black);

    if (txtFt[0]->text().isEmpty())
        txtFt[0]->setText(QStringLiteral("3500"));
    if (!three)
        return;
    if (txtFt[1]->text().isEmpty())
        txtFt[1]->setText(QStringLiteral("350"));
    const float upper = TextToNumber(txtFt[0]->text());
    if (TextToNumber(txtFt[1]->text()) >= upper)
        txtFt[1]->setText(Variant::Single(upper / 10.0f).ToText());
}

// The box's text is the driver's name; at rest the box shows it cut to fit.
void frmCalcoloCrossover2::txtAltoparlante_Change(int16_t way)
{
    QLineEdit* box = txtAltoparlante.at(way);
    EvidenziaCampo(box, false);
    if (m_showingCut)
        return;
    m_names.at(way) = box->text();
    // While the user types, the box shows the whole name, so what is typed is what is stored.
    if (!box->hasFocus())
        ShowNameCut(way);
}

// The name cut, from its end, until it fits its box: only what is shown, never what is stored.
void frmCalcoloCrossover2::ShowNameCut(int16_t way)
{
    QLineEdit* box = txtAltoparlante.at(way);
    const QFontMetrics metrics(font());
    const int room = box->width() - 6;
    QString text = m_names.at(way);
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
        text.chop(1);
    if (text == box->text())
        return;
    m_showingCut = true;
    box->setText(text);
    m_showingCut = false;
}

int frmCalcoloCrossover2::WayOfNameBox(QObject* watched) const
{
    for (int w = 0; w < WayCount; ++w)
        if (watched == txtAltoparlante.at(w))
            return w;
    return -1;
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmCalcoloCrossover2::Rifiuta(QWidget* field)
{
    if (field)
        EvidenziaCampo(field, true);
    m_s.engine.State.DialogCancelled = true;
}

void frmCalcoloCrossover2::VerificaDati()
{
    AppState& state = m_s.engine.State;
    state.DialogCancelled = false;
    const float upper = TextToNumber(txtFt[0]->text());
    const float lower = TextToNumber(txtFt[1]->text());
    const bool three = Ways() == 3;
    auto re = [this](int w) { return TextToNumber(txtRe.at(w)->text()); };

    if (upper < kLowestFrequency || upper > kHighestFrequency) {
        Rifiuta(txtFt[0]);
    } else if (three && (lower >= upper / 2 || lower > kHighestFrequency)) {
        Rifiuta(txtFt[1]);
        const LanguageTexts& t = m_s.engine.Lingua;
        m_s.balloon.ShowBalloonTip(*txtFt[1], t.LanguageString(kBalloonTitleText), t.LanguageString(kBalloonText),
                                   kBalloonIcon);
    } else if (three && lower < kLowestFrequency) {
        // The synthesis divides by the lower frequency: the floor of the upper one applies.
        Rifiuta(txtFt[1]);
    } else if (cmbOrdineFiltro->currentIndex() < 0) {
        Rifiuta(cmbOrdineFiltro);
    } else if (!optAPC->isChecked() && !optCPC->isChecked() && !optCompromesso->isChecked()) {
        Rifiuta(nullptr);
    } else if (optCompromesso->isChecked()
               && (TextToNumber(txtAmpiezzaPicco->text()) < 0
                   || TextToNumber(txtAmpiezzaPicco->text()) > kHighestPeak)) {
        Rifiuta(txtAmpiezzaPicco);
    } else if (re(0) <= 0) {
        // The synthesis divides by Re: a tweeter or woofer without one gets no network.
        Rifiuta(txtRe[0]);
    } else if (three && re(1) <= 0) {
        Rifiuta(txtRe[1]);
    } else if (re(2) <= 0) {
        Rifiuta(txtRe[2]);
    }
}

void frmCalcoloCrossover2::cmdOk_Click()
{
    AppState& state = m_s.engine.State;
    VerificaDati();
    if (state.DialogCancelled)
        return;
    hide();
    ApplicaDati();
    CreaFinestreFiltro(state, m_s.windows, m_s.engine.Yield);
    Progetto& p = state.ProgettoCorrente;
    for (int16_t w = 0; w < WayCount; ++w) {
        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.CurveDisponibili = RecordTrue;
        driver.RispostaPresente = RecordTrue;
        driver.ImpedenzaPresente = RecordTrue;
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
    m_s.engine.Refresh().AggiornaFinestre(true, chkAggiornaGrafici->isChecked());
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
    AcousticEngine& engine = m_s.engine;
    Progetto& p = engine.State.ProgettoCorrente;
    const int ways = Ways();
    const int order = cmbOrdineFiltro->currentIndex() + 1;
    const float upper = TextToNumber(txtFt[0]->text());
    const float lower = ways == 3 ? TextToNumber(txtFt[1]->text()) : upper;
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
        if (p.Altoparlante(w).Definito == RecordFalse)
            AltoparlanteIdeale(engine, w);
    }
    if (ways == 3)
        optAPC->setChecked(true);

    const LanguageTexts& t = engine.Lingua;
    for (int16_t w = 0; w < WayCount; ++w) {
        DatiAltoparlante& driver = p.Altoparlante(w);
        driver.Parametro(ParRe) = Variant::Single(TextToNumber(txtRe.at(w)->text()));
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
            settings(ViaAmpiezzaPicco) = Variant::Single(TextToNumber(txtAmpiezzaPicco->text()));
        }
        for (int d = 0; d < WayCount; ++d)
            p.Altoparlante(d).Polarita = Polarity(d, ways, order);
        if (driver.Definito == RecordFalse)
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

// ---- Driver pictures -----------------------------------------------------------------------

void frmCalcoloCrossover2::imgSpeaker1_Click(int16_t way)
{
    imgSpeakerButton.at(way)->setPicture(m_s.pictures.imgButton());
    Progetto& p = m_s.engine.State.ProgettoCorrente;
    const DatiAltoparlante before = p.Altoparlante(way);
    ModificaAltoparlante(m_s.driverEditors, way);
    // The editor stores its changes at its own OK; the panel shows them, so that this dialog's OK
    // does not write the old Re and name back over them. Unchanged, the panel keeps what was typed.
    if (p.Altoparlante(way) == before)
        return;
    lblAltoparlante.at(way)->setText(DriverCaption(way));
    MostraDatiAltoparlante(way);
}

int frmCalcoloCrossover2::WayOfPicture(QObject* watched) const
{
    for (int w = 0; w < WayCount; ++w)
        if (watched == imgSpeaker1.at(w) || watched == imgSpeakerButton.at(w))
            return w;
    return -1;
}

void frmCalcoloCrossover2::PressDriverPicture(int16_t way)
{
    if (PulsantePremuto)
        return;
    PulsantePremuto = true;
    PulsanteRilasciato = false;
    for (ImageControl* picture : {imgSpeaker1.at(way), imgSpeakerButton.at(way)})
        picture->move(picture->pos() + QPoint(1, 1));
}

void frmCalcoloCrossover2::ReleaseDriverPicture(int16_t way)
{
    if (PulsanteRilasciato)
        return;
    PulsantePremuto = false;
    PulsanteRilasciato = true;
    for (ImageControl* picture : {imgSpeaker1.at(way), imgSpeakerButton.at(way)})
        picture->move(picture->pos() - QPoint(1, 1));
}

bool frmCalcoloCrossover2::eventFilter(QObject* watched, QEvent* event)
{
    if (const int box = WayOfNameBox(watched); box >= 0) {
        const auto w = static_cast<int16_t>(box);
        // The whole name comes into the box with the focus (before the box selects its text) and
        // is cut again when the focus leaves.
        if (event->type() == QEvent::FocusIn && txtAltoparlante.at(w)->text() != m_names.at(w)) {
            m_showingCut = true;
            txtAltoparlante.at(w)->setText(m_names.at(w));
            m_showingCut = false;
        } else if (event->type() == QEvent::FocusOut) {
            ShowNameCut(w);
        }
        return QDialog::eventFilter(watched, event);
    }
    const int way = WayOfPicture(watched);
    if (way >= 0) {
        const auto w = static_cast<int16_t>(way);
        if (event->type() == QEvent::MouseButtonPress)
            PressDriverPicture(w);
        else if (event->type() == QEvent::MouseButtonRelease)
            ReleaseDriverPicture(w);
        else if (event->type() == QEvent::MouseMove && watched == imgSpeakerButton.at(w))
            imgSpeakerButton.at(w)->setPicture(m_s.pictures.imgButtonMouseMove());
    } else if (event->type() == QEvent::MouseMove) {
        for (int w = 0; w < WayCount; ++w)
            if (watched == picAltoparlante.at(w))
                imgSpeakerButton.at(w)->setPicture(m_s.pictures.imgButton());
    }
    return QDialog::eventFilter(watched, event);
}

// The accent line, the way-coloured bars above the driver panels and the red connectors from the
// frequency panels to the gaps between the driver panels.
void frmCalcoloCrossover2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    auto x = [](int twips) { return kTwips.ToPixelsX(twips); };
    auto y = [](int twips) { return kTwips.ToPixelsY(twips); };
    painter.setPen(QPen(SharedPictures::AccentColour(), 3));
    painter.drawLine(QPointF(0, y(15)), QPointF(x(8325), y(15)));
    painter.setPen(Qt::NoPen);
    for (int w = 0; w < WayCount; ++w) {
        painter.setBrush(m_wayColours.at(w));
        painter.drawRoundedRect(QRectF(x(4690), y(120 + kPanelPitch * w), x(3760), y(975)), 6, 6);
    }
    painter.setPen(QPen(kConnector, 4));
    for (int k = 0; k < 2; ++k) {
        const int offset = kPanelPitch * k;
        painter.drawLine(QPointF(x(4320), y(1942 + offset)), QPointF(x(6563), y(1942 + offset)));
        painter.drawLine(QPointF(x(6563), y(1702 + offset)), QPointF(x(6563), y(2182 + offset)));
    }
}
