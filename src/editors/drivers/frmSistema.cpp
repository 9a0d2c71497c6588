#include "editors/drivers/frmSistema.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/WayColour.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/GeometrySideView.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/NumericHelpers.h"
#include "engine/Recompute.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/ImageControl.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

using C = GeometryControl;

const TwipsScale kTwips{};
const QColor kPanelBack(0xF0, 0xF0, 0xF0);
const QColor kOffsetBack(0xF6, 0xF2, 0xAE);
const QColor kLengthColour(0x00, 0x00, 0xDD);
const QColor kTweeterDelayColour(0x00, 0x66, 0x00);
const QColor kDelayColour(0xDD, 0x00, 0xDD);
const QColor kPositionColour(0xFF, 0x00, 0x00);

constexpr int kDialogWidth = 12240;
constexpr int kPanelsTop = 5760;
constexpr int kPanelHeight = 870; // the caption strip and one row
constexpr int kButtonHeight = 360;
constexpr int kLengthUnit = 299;
constexpr int kVolumeUnit = 296;
constexpr int kTypeTexts = 140;
constexpr int kTallestDriverPicture = 690; // twips

constexpr float kShortestDistance = 25.0f;
constexpr float kNearestOffset = 30.0f;

// Places of the derived labels by way.
constexpr std::array<QPoint, 3> kDistancePlace{QPoint(0, 0), QPoint(6405, 1600), QPoint(6405, 2400)};
constexpr std::array<QPoint, 3> kAnglePlace{QPoint(7375, 535), QPoint(8100, 1380), QPoint(8100, 1770)};
constexpr std::array<QPoint, 3> kDelayPlace{QPoint(6405, 1305), QPoint(6405, 1795), QPoint(6405, 2595)};
constexpr std::array<QPoint, 3> kReflectedPlace{QPoint(7920, 3480), QPoint(8100, 2790), QPoint(8400, 2160)};
constexpr std::array<QPoint, 3> kReflectedDelayPlace{QPoint(7920, 3675), QPoint(8100, 2990), QPoint(8400, 2355)};
constexpr std::array<QPoint, 3> kReflectionPlace{QPoint(6720, 4600), QPoint(6100, 4800), QPoint(5160, 4600)};
constexpr std::array<QPoint, 3> kTypePlace{QPoint(2860, 1410), QPoint(2868, 2760), QPoint(2860, 4095)};
// The driver type labels end left of the depth offset's "+" mark, which they would cover.
constexpr int kTypeRight = 3300;
// The tweeter height box and its caption end left of the tweeter's picture.
constexpr int kTweeterHeightRight = 3145;
constexpr int kTweeterHeightBoxWidth = 800;
constexpr std::array<QPoint, 3> kWayDistanceBox{QPoint(0, 0), QPoint(4030, 1659), QPoint(4600, 3009)};
constexpr std::array<QPoint, 3> kWayDistanceLabel{QPoint(0, 0), QPoint(4395, 1434), QPoint(4965, 2784)};
constexpr std::array<int, 3> kOffsetRow{0, 2340, 3693};

// A label whose right edge stands at `right`.
void PlaceRightAligned(QLabel* label, int right, int top)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    label->move(kTwips.RoundToPixelsX(right) - label->width(), kTwips.RoundToPixelsY(top));
}

float Number(const QLineEdit* box) { return TextToNumber(box->text()); }

QPixmap Greyed(const QPixmap& picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}

// The listening height refused by the check of the height box: below the floor, or so high (or
// low) against the distance that the vertical angle reaches 90 degrees. The ratio is taken to two
// decimals as a 16-bit hundredfold; a distance of 0, or one so small that the hundredfold leaves
// that range, refuses the height.
bool HeightRefused(float listening, float tweeter, float distance)
{
    if (listening < 0)
        return true;
    const double hundredfold = 100.0 * (listening - tweeter) / distance;
    if (!std::isfinite(hundredfold) || std::fabs(hundredfold) > 32767.0)
        return true;
    if (std::fabs(RoundHalfEven(hundredfold)) >= 100.0)
        return true;
    const double angle = RadiantiGradi(ArcoSeno(hundredfold / 100.0));
    return angle < -90.0 || angle > 90.0;
}

} // namespace

frmSistema::frmSistema(ListeningGeometryServices services, QWidget* parent) : QDialog(parent), m_s(services)
{
    m_s.engine.State.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmSistema"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    BuildControls();
    ImpostaCaptionsSistema();
    Connect();
    CaricamentoInCorso = true;
    CaricaDatiSistema();
    CaricamentoInCorso = false;
    CalcolaGeometriaDaDialogo();
}

frmSistema::~frmSistema() { m_s.engine.State.DialogoModaleAperto = false; }

void frmSistema::Turn()
{
    if (m_s.engine.Yield)
        m_s.engine.Yield();
}

// ---- Controls ------------------------------------------------------------------------------

void frmSistema::BuildControls()
{
    QFont bold = font();
    bold.setBold(true);
    auto caption = [this](QWidget* parent, int left, int top, int width) {
        auto* strip = new ImageControl(parent);
        strip->setPicture(m_s.pictures.imgCaptionDark());
        PlaceInTwips(strip, left, top, width, 345);
        return strip;
    };
    auto box = [&](QWidget* parent, int left, int top, int width = 800) {
        auto* edit = new QLineEdit(parent);
        edit->setFont(bold);
        edit->setMaxLength(10);
        edit->setAlignment(Qt::AlignCenter);
        SelectAllOnFocus::Install(edit);
        PlaceInTwips(edit, left, top, width, 285);
        return edit;
    };
    auto derived = [&](const QPoint& place, const QColor& colour) {
        auto* label = new QLabel(picSistema);
        SetPaletteColour(label, QPalette::WindowText, colour);
        label->setAlignment(Qt::AlignCenter);
        MoveInTwips(label, place.x(), place.y());
        return label;
    };
    auto label = [&](QWidget* parent, int left, int top) {
        auto* text = new QLabel(parent);
        MoveInTwips(text, left, top);
        return text;
    };

    caption(this, 120, 120, 12000);
    auto* lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont captionFont = bold;
    captionFont.setPointSizeF(9.75);
    lblCaption->setFont(captionFont);
    SetPaletteColour(lblCaption, QPalette::WindowText, Qt::white);
    PlaceInTwips(lblCaption, 240, 165, 11700, 240);
    lblCaption->setMouseTracking(true);
    lblCaption->installEventFilter(this);

    picSistema = new GeometrySideView(this);
    MoveInTwips(picSistema, 120, 465);
    txtAltezza_tw = box(picSistema, kTweeterHeightRight - kTweeterHeightBoxWidth, 990, kTweeterHeightBoxWidth);
    txtDistanza_tw_mic = box(picSistema, 6045, 985);
    txtAngolo_Verticale_mic = box(picSistema, 7740, 985);
    txtAltezza_mic = box(picSistema, 9900, 3960);
    txtAngoloOrizzontale = box(picSistema, 9900, 4440);
    label(picSistema, 2768, 720)->setObjectName(QStringLiteral("lblAltezzatweeter"));
    QLabel* distanceCaption = label(picSistema, 5628, 535);
    distanceCaption->setObjectName(QStringLiteral("Label21"));
    distanceCaption->setAlignment(Qt::AlignCenter);
    distanceCaption->setWordWrap(true);
    distanceCaption->resize(kTwips.RoundToPixelsX(1635), kTwips.RoundToPixelsY(405));
    lblAngolo_Verticale_mic[0] = label(picSistema, 7375, 535);
    lblAngolo_Verticale_mic[0]->setAlignment(Qt::AlignCenter);
    lblAngolo_Verticale_mic[0]->resize(kTwips.RoundToPixelsX(1530), kTwips.RoundToPixelsY(405));
    for (const char* name : {"lblAltezza_mic", "Label22"})
        (new QLabel(picSistema))->setObjectName(QString::fromLatin1(name));

    for (int w = 0; w < 3; ++w) {
        lblRitardo_mic[w] = derived(kDelayPlace[w], w == 0 ? kTweeterDelayColour : kDelayColour);
        lblDistanzaRiflessione_mic[w] = derived(kReflectedPlace[w], kLengthColour);
        lblRitardoRiflessione_mic[w] = derived(kReflectedDelayPlace[w], kDelayColour);
        lblPosizioneRiflessione[w] = derived(kReflectionPlace[w], kPositionColour);
        lblTipo[w] = label(picSistema, kTypePlace[w].x(), kTypePlace[w].y());
        lblTipo[w]->setFont(bold);
        lblOffset_tw[w] = new QLabel(picSistema);
        if (w == 0) {
            // The tweeter against itself: never shown, always 0.
            txtDistanza_tw[w] = new QLineEdit(QStringLiteral("0"), picSistema);
            txtOffset_tw[w] = new QLineEdit(QStringLiteral("0"), picSistema);
            txtDistanza_tw[w]->hide();
            txtOffset_tw[w]->hide();
            lblOffset_tw[w]->hide();
            continue;
        }
        txtDistanza_tw[w] = box(picSistema, kWayDistanceBox[w].x(), kWayDistanceBox[w].y());
        txtOffset_tw[w] = box(picSistema, 2605, kOffsetRow[w], 600);
        lblDistanza_mic[w] = derived(kDistancePlace[w], kLengthColour);
        lblAngolo_Verticale_mic[w] = derived(kAnglePlace[w], kLengthColour);
        lblDistanza_Tw[w] = label(picSistema, kWayDistanceLabel[w].x(), kWayDistanceLabel[w].y());
        lblOffset_tw[w]->setAutoFillBackground(true);
        SetPaletteColour(lblOffset_tw[w], QPalette::Window, kOffsetBack);
        QFont sign = bold;
        sign.setPointSizeF(12);
        lblOffsetPlus[w] = label(picSistema, 3360, kOffsetRow[w] + 322);
        lblOffsetMinus[w] = label(picSistema, 3840, kOffsetRow[w] + 322);
        lblOffsetPlus[w]->setText(QStringLiteral("+"));
        lblOffsetMinus[w]->setText(QStringLiteral("-"));
        for (QLabel* mark : {lblOffsetPlus[w], lblOffsetMinus[w]}) {
            mark->setFont(sign);
            mark->adjustSize();
        }
    }
    for (QLabel* text : lblRitardo_mic)
        text->setAutoFillBackground(true);

    BuildRoomPanels(kPanelsTop);
    const int height = kPanelsTop + kPanelHeight + 120;
    QFont buttons = font();
    buttons.setPointSizeF(9.75);
    cmdCancel = new QPushButton(this);
    cmdOk = new QPushButton(this);
    PlaceInTwips(cmdCancel, 10920, height - kButtonHeight - 120, 1200, kButtonHeight);
    PlaceInTwips(cmdOk, 10920, height - 2 * kButtonHeight - 240, 1200, kButtonHeight);
    for (QPushButton* button : {cmdOk, cmdCancel}) {
        button->setFont(buttons);
        button->setAutoDefault(false);
    }
    cmdOk->setDefault(true);
    setFixedSize(kTwips.RoundToPixelsX(kDialogWidth), kTwips.RoundToPixelsY(height));
}

// The room and the floor panels, each cut to its caption strip and first row.
void frmSistema::BuildRoomPanels(int top)
{
    QFont bold = font();
    bold.setBold(true);
    auto panel = [&](int left, int width, const char* title) {
        auto* back = new QWidget(this);
        back->setAutoFillBackground(true);
        SetPaletteColour(back, QPalette::Window, kPanelBack);
        PlaceInTwips(back, left, top, width, kPanelHeight);
        auto* strip = new ImageControl(back);
        strip->setPicture(m_s.pictures.imgCaptionDark());
        PlaceInTwips(strip, 0, 0, width - 30, 345);
        auto* caption = new QLabel(back);
        caption->setObjectName(QString::fromLatin1(title));
        QFont captionFont = bold;
        captionFont.setPointSizeF(9.75);
        caption->setFont(captionFont);
        SetPaletteColour(caption, QPalette::WindowText, Qt::white);
        PlaceInTwips(caption, 120, 45, width - 240, 255);
        return back;
    };
    auto box = [&](QWidget* parent, int left) {
        auto* edit = new QLineEdit(parent);
        edit->setFont(bold);
        edit->setMaxLength(10);
        SelectAllOnFocus::Install(edit);
        PlaceInTwips(edit, left, 465, 800, 285);
        return edit;
    };
    QWidget* picAmbiente = panel(120, 6600, "lblAmbiente");
    auto* volume = new QLabel(picAmbiente);
    volume->setObjectName(QStringLiteral("lblVolumeAmbiente"));
    MoveInTwips(volume, 120, 510);
    txtVolumeAmbiente = box(picAmbiente, 2040);
    (new QLabel(picAmbiente))->setObjectName(QStringLiteral("lblAssorbimentoAmbiente"));
    txtAssorbimentoAmbiente = box(picAmbiente, 5625);

    QWidget* picPareti = panel(6840, 3975, "lblPareti");
    auto* floor = new QLabel(picPareti);
    floor->setObjectName(QStringLiteral("lblAssorbimentoPavimento"));
    MoveInTwips(floor, 120, 510);
    txtAssorbimentoPavimento = box(picPareti, 2775);
    chkPavimento = new QCheckBox(picPareti);
    PlaceInTwips(chkPavimento, 3630, 510, 195, 195);
}

void frmSistema::ImpostaCaptionsSistema()
{
    const LanguageTexts& t = m_s.engine.Lingua;
    const QString length = QStringLiteral(" (") + t.LanguageString(kLengthUnit) + QStringLiteral("):");
    const QString degrees = QStringLiteral(" (°):");
    setWindowTitle(t.LanguageString(7));
    auto text = [this](const char* name, const QString& caption) {
        QLabel* label = findChild<QLabel*>(QString::fromLatin1(name));
        label->setText(caption);
        return label;
    };
    text("lblCaption", t.LanguageString(69));
    text("lblAmbiente", t.LanguageString(70));
    text("lblPareti", t.LanguageString(93));
    PlaceRightAligned(text("lblAltezzatweeter", t.LanguageString(72) + length), kTweeterHeightRight, 720);
    text("Label21", t.LanguageString(74) + length);
    lblAngolo_Verticale_mic[0]->setText(t.LanguageString(113) + degrees);
    PlaceRightAligned(text("lblAltezza_mic", t.LanguageString(85) + length), 9780, 4005);
    PlaceRightAligned(text("Label22", t.LanguageString(148) + degrees), 9780, 4485);
    text("lblVolumeAmbiente",
         t.LanguageString(90) + QStringLiteral(" (") + t.LanguageString(kVolumeUnit) + QStringLiteral("):"))
        ->adjustSize();
    PlaceRightAligned(text("lblAssorbimentoAmbiente", t.LanguageString(91) + QStringLiteral(":")), 5545, 510);
    text("lblAssorbimentoPavimento", t.LanguageString(92) + QStringLiteral(":"))->adjustSize();
    for (int w = 1; w < 3; ++w) {
        lblDistanza_Tw[w]->setText(t.LanguageString(84) + length);
        lblDistanza_Tw[w]->adjustSize();
        lblOffset_tw[w]->setText(t.LanguageString(89) + length);
        PlaceRightAligned(lblOffset_tw[w], 2520, kOffsetRow[w] + 45);
    }
    cmdOk->setText(t.LanguageString(15));
    cmdCancel->setText(t.LanguageString(14));
}

void frmSistema::Connect()
{
    connect(txtDistanza_tw_mic, &QLineEdit::textChanged, this, [this] { txtDistanza_tw_mic_Change(); });
    connect(txtAltezza_mic, &QLineEdit::textChanged, this, [this] { txtAltezza_mic_Change(); });
    connect(txtAngolo_Verticale_mic, &QLineEdit::textChanged, this, [this] { txtAngolo_Verticale_mic_Change(); });
    connect(txtAltezza_tw, &QLineEdit::textChanged, this, [this] { txtAltezza_tw_Change(); });
    for (int w = 1; w < 3; ++w) {
        connect(txtDistanza_tw[w], &QLineEdit::textChanged, this, [this, w] { txtDistanza_tw_Change(w); });
        connect(txtOffset_tw[w], &QLineEdit::textChanged, this, [this, w] { txtOffset_tw_Change(w); });
    }
    connect(txtAssorbimentoPavimento, &QLineEdit::textChanged, this, [this] { txtAssorbimentoPavimento_Change(); });
    connect(chkPavimento, &QCheckBox::toggled, this, [this] { chkPavimento_Click(); });
    for (QLineEdit* box : {txtDistanza_tw_mic, txtAngolo_Verticale_mic, txtAltezza_mic}) {
        box->installEventFilter(this);
        // The box the user types into, while the computation that its change starts writes back.
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_typedInto = box; });
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            if (m_typedInto == box)
                m_typedInto = nullptr;
        });
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// ---- Fill ----------------------------------------------------------------------------------

bool frmSistema::WaySwitchTicked(int way) const
{
    if (const frmFiltro* window = m_s.windows.FinestraFiltro(way))
        return window->chkWayEnabled->isChecked();
    return m_s.engine.State.ProgettoCorrente.Via(way).Attiva != RecordFalse;
}

QColor frmSistema::WayColour(int way) const { return ::WayColour(m_s.windows, m_s.engine, way); }

// The elements of a way whose filter window is switched off; its floor elements follow the floor
// switch like every way's.
void frmSistema::NascondiVia(int way)
{
    txtDistanza_tw[way]->hide();
    lblRitardo_mic[way]->hide();
    txtOffset_tw[way]->hide();
    if (way == 0) {
        picSistema->SetSpeakerVisible(0, true);
    } else {
        picSistema->SetSpeakerVisible(way, false);
        for (QWidget* element :
             std::initializer_list<QWidget*>{lblDistanza_mic[way], lblAngolo_Verticale_mic[way], lblOffsetMinus[way],
                                             lblOffsetPlus[way], lblDistanza_Tw[way]})
            element->hide();
        for (SideViewLine line :
             {SideViewLine::linDistanzaTweeterV, SideViewLine::linDistanzaTweeterO, SideViewLine::linDistanza})
            picSistema->SetLineVisible(line, way, false);
    }
    lblTipo[way]->hide();
    lblOffset_tw[way]->hide();
}

// The way's driver picture, jutting out of the cabinet front and centred on its direct line.
void frmSistema::MostraAltoparlante(int way)
{
    const frmFiltro* window = m_s.windows.FinestraFiltro(way);
    const auto type = static_cast<int>(
        m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo).ToDouble());
    QPixmap picture = window ? window->imgSpeaker1->picture() : m_s.pictures.imgSpeakerType(type);
    if (way == 0 && !WaySwitchTicked(0))
        picture = Greyed(m_s.pictures.imgSpeakerType(2));
    // The filter windows' pictures are drawn for their own frames; the side view takes them at
    // most as tall as the cabinet's drivers can stand one above the other.
    const int tallest = kTwips.RoundToPixelsY(kTallestDriverPicture);
    if (picture.height() > tallest)
        picture = picture.scaledToHeight(tallest, Qt::SmoothTransformation);
    const int width = kTwips.RoundToTwipsX(picture.width());
    const int height = kTwips.RoundToTwipsY(picture.height());
    const int jut = lblTipo[way]->text().toLower() == QLatin1String("tweeter") ? 120 : 45;
    const int left = GeometrySideView::CabinetLeft + GeometrySideView::CabinetWidth - width + jut;
    const int top = picSistema->LineTwips(SideViewLine::linDistanza, way).y1() - height / 2;
    picSistema->SetSpeaker(way, picture, QPoint(left, top));
}

void frmSistema::CaricaDatiSistema()
{
    AppState& state = m_s.engine.State;
    Progetto& p = state.ProgettoCorrente;
    const VariantArray& sistema = p.Sistema.Valore;
    for (int w = 0; w < 3; ++w)
        if (!WaySwitchTicked(w))
            NascondiVia(w);

    txtVolumeAmbiente->setText(FormatDecimals(sistema(SisVolumeAmbiente).ToDouble(), 2));
    txtAssorbimentoAmbiente->setText(FormatDecimals(sistema(SisAssorbimentoAmbiente).ToDouble(), 2));
    txtAssorbimentoPavimento->setText(FormatDecimals(sistema(SisAssorbimentoPavimento).ToDouble(), 2));
    txtAssorbimentoPavimento_Change(); // also when the text was already there
    chkPavimento->setChecked(sistema(SisRiflessionePavimento).ToBoolean());
    chkPavimento_Click();

    float& distance = p.Altoparlante(0).Geometria(GeoDistanza);
    if (distance == 0.0f)
        distance = 100.0f;
    txtDistanza_tw_mic->setText(FormatDecimals(distance, 1));
    txtAltezza_mic->setText(FormatDecimals(sistema(SisAltezzaAscolto).ToDouble(), 1));
    txtAltezza_tw->setText(FormatDecimals(sistema(SisAltezzaTweeter).ToDouble(), 1));
    txtAngolo_Verticale_mic->setText(FormatDecimals(sistema(SisAngoloVerticale).ToDouble(), 1));
    txtAngoloOrizzontale->setText(FormatDecimals(sistema(SisAngoloOrizzontale).ToDouble(), 1));

    const LanguageTexts& t = m_s.engine.Lingua;
    for (int w = 0; w < 3; ++w) {
        const DatiAltoparlante& driver = p.Altoparlante(w);
        const bool active = p.Via(w).Attiva != RecordFalse;
        if (w > 0) {
            lblDistanza_mic[w]->setText(FormatDecimals(driver.Geometria(GeoDistanza), 1));
            txtDistanza_tw[w]->setText(FormatDecimals(driver.Geometria(GeoOffsetVerticale), 1));
            txtOffset_tw[w]->setText(FormatDecimals(driver.Geometria(GeoOffsetProfondita), 1));
            lblAngolo_Verticale_mic[w]->setText(FormatDecimals(driver.Geometria(GeoAngoloVerticale), 1));
            lblDistanza_mic[w]->setEnabled(active);
            lblAngolo_Verticale_mic[w]->setEnabled(active);
        }
        lblTipo[w]->setText(t.LanguageString(kTypeTexts + static_cast<int>(driver.Parametro(ParTipo).ToDouble())));
        // On a chip of the way's colour, so that a pale colour stays readable on the pale cabinet.
        const QColor colour = WayColour(w);
        lblTipo[w]->setAutoFillBackground(true);
        lblTipo[w]->setMargin(2);
        SetPaletteColour(lblTipo[w], QPalette::Window, colour);
        SetPaletteColour(lblTipo[w], QPalette::WindowText, ToQColor(TextColourOn(FromQColor(colour))));
        lblTipo[w]->adjustSize();
        lblTipo[w]->move(kTwips.RoundToPixelsX(kTypeRight) - lblTipo[w]->width(), lblTipo[w]->y());
        txtDistanza_tw[w]->setEnabled(active);
        txtOffset_tw[w]->setEnabled(active);
        MostraAltoparlante(w);
    }
}

// ---- The geometry view ---------------------------------------------------------------------

QLabel* frmSistema::DerivedLabel(GeometryControl control, int index) const
{
    switch (control) {
    case C::lblDistanza_mic:
        return lblDistanza_mic.at(index);
    case C::lblRitardo_mic:
        return lblRitardo_mic.at(index);
    case C::lblAngolo_Verticale_mic:
        return index > 0 ? lblAngolo_Verticale_mic.at(index) : nullptr;
    case C::lblDistanzaRiflessione_mic:
        return lblDistanzaRiflessione_mic.at(index);
    case C::lblRitardoRiflessione_mic:
        return lblRitardoRiflessione_mic.at(index);
    case C::lblPosizioneRiflessione:
        return lblPosizioneRiflessione.at(index);
    default:
        return nullptr;
    }
}

QWidget* frmSistema::Control(GeometryControl control, int index) const
{
    switch (control) {
    case C::txtDistanza_tw_mic:
        return txtDistanza_tw_mic;
    case C::txtAltezza_tw:
        return txtAltezza_tw;
    case C::txtAltezza_mic:
        return txtAltezza_mic;
    case C::txtAngolo_Verticale_mic:
        return txtAngolo_Verticale_mic;
    case C::txtDistanza_tw:
        return txtDistanza_tw.at(index);
    case C::txtOffset_tw:
        return txtOffset_tw.at(index);
    default:
        return DerivedLabel(control, index);
    }
}

QString frmSistema::Text(GeometryControl control, int index) const
{
    if (control == C::lblDistanzaPavimento)
        return m_floorDistances.at(index);
    if (control == C::lblDistanzaPareteAnteriore)
        return m_frontWallDistances.at(index);
    if (const auto* box = qobject_cast<const QLineEdit*>(Control(control, index)))
        return box->text();
    if (const QLabel* label = DerivedLabel(control, index))
        return label->text();
    return QString(); // the hidden wall-distance box is empty
}

void frmSistema::SetText(GeometryControl control, int index, const QString& text)
{
    if (control == C::lblDistanzaPavimento) {
        m_floorDistances.at(index) = text;
    } else if (control == C::lblDistanzaPareteAnteriore) {
        m_frontWallDistances.at(index) = text;
    } else if (auto* box = qobject_cast<QLineEdit*>(Control(control, index))) {
        // What the user is typing stays as typed ("3" on the way to "30" is not made "3.0").
        if (box != m_typedInto)
            box->setText(text);
    } else if (QLabel* label = DerivedLabel(control, index)) {
        label->setText(text);
        label->adjustSize();
    }
}

void frmSistema::EvidenziaCampo(GeometryControl control, bool invalid)
{
    ::EvidenziaCampo(Control(control, 0), invalid);
}

void frmSistema::CalcolaGeometriaDaDialogo()
{
    const GeometryDialog dialog{*this, m_s.engine.Lingua};
    CalcolaGeometria(m_s.engine.State.ProgettoCorrente, &dialog);
}

void frmSistema::CalcolaAltezzaDaDialogo()
{
    CalcolaAltezzaAscolto(QStringLiteral("Sistema"), m_s.engine.State.ProgettoCorrente, this, nullptr);
}

// ---- Live checks ---------------------------------------------------------------------------

void frmSistema::txtDistanza_tw_mic_Change()
{
    if (CaricamentoInCorso || !FocusDistanza)
        return;
    if (Number(txtDistanza_tw_mic) < kShortestDistance) {
        ::EvidenziaCampo(txtDistanza_tw_mic, true);
        cmdOk->setEnabled(false);
        return;
    }
    ::EvidenziaCampo(txtDistanza_tw_mic, false);
    CalcolaAltezzaDaDialogo();
    CalcolaGeometriaDaDialogo();
    cmdOk->setEnabled(true);
}

void frmSistema::txtAltezza_mic_Change()
{
    if (CaricamentoInCorso || !FocusAltezza)
        return;
    const float listening = Number(txtAltezza_mic);
    const float tweeter = Number(txtAltezza_tw);
    const float distance = Number(txtDistanza_tw_mic);
    if (HeightRefused(listening, tweeter, distance)) {
        ::EvidenziaCampo(txtAltezza_mic, true);
        return;
    }
    ::EvidenziaCampo(txtAltezza_mic, false);
    txtAngolo_Verticale_mic->setText(FormatDecimals(RadiantiGradi(ArcoSeno((listening - tweeter) / distance)), 2));
    CalcolaGeometriaDaDialogo();
}

void frmSistema::txtAngolo_Verticale_mic_Change()
{
    if (CaricamentoInCorso || !FocusAngolo)
        return;
    CalcolaAltezzaDaDialogo();
    CalcolaGeometriaDaDialogo();
}

void frmSistema::txtAltezza_tw_Change()
{
    if (CaricamentoInCorso)
        return;
    const float tweeter = Number(txtAltezza_tw);
    for (int w = 0; w < 3; ++w) {
        if (Number(txtDistanza_tw[w]) > tweeter) {
            ::EvidenziaCampo(txtAltezza_tw, true);
            return;
        }
        ::EvidenziaCampo(txtAltezza_tw, false);
    }
    CalcolaAltezzaDaDialogo();
    CalcolaGeometriaDaDialogo();
}

void frmSistema::txtDistanza_tw_Change(int way)
{
    if (CaricamentoInCorso)
        return;
    const bool refused = Number(txtDistanza_tw[way]) > Number(txtAltezza_tw);
    ::EvidenziaCampo(txtDistanza_tw[way], refused);
    if (!refused)
        CalcolaGeometriaDaDialogo();
}

void frmSistema::txtOffset_tw_Change(int way)
{
    if (CaricamentoInCorso)
        return;
    const bool refused = Number(txtOffset_tw[way]) < kNearestOffset - Number(txtDistanza_tw_mic);
    ::EvidenziaCampo(txtOffset_tw[way], refused);
    if (!refused)
        CalcolaGeometriaDaDialogo();
}

// The floor strip rises as the floor absorbs more, between 0.1 and 0.4.
void frmSistema::txtAssorbimentoPavimento_Change()
{
    const float absorption = std::clamp(Number(txtAssorbimentoPavimento), 0.1f, 0.4f);
    picSistema->SetFloorTop(RoundEven(GeometrySideView::Height - 5 - 520.0 * absorption));
}

void frmSistema::chkPavimento_Click()
{
    picSistema->SetFloorVisible(chkPavimento->isChecked());
    const bool shown = picSistema->FloorVisible();
    for (int w = 0; w < 3; ++w) {
        picSistema->SetLineVisible(SideViewLine::linFloorReflection1, w, shown);
        picSistema->SetLineVisible(SideViewLine::linFloorReflection2, w, shown);
        for (QLabel* label : {lblDistanzaRiflessione_mic[w], lblRitardoRiflessione_mic[w], lblPosizioneRiflessione[w]})
            label->setVisible(shown);
    }
}

// The caption strip moves the dialog like a title bar while the left button alone is held.
void frmSistema::TrascinaFinestraSistema(QWidget* caption, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton)
            caption->setCursor(Qt::SizeAllCursor);
        return;
    }
    if (mouse->buttons() != Qt::LeftButton) {
        caption->unsetCursor();
        return;
    }
    caption->setCursor(Qt::SizeAllCursor);
    if (QWindow* window = windowHandle())
        window->startSystemMove();
}

bool frmSistema::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() == QLatin1String("lblCaption")
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        TrascinaFinestraSistema(static_cast<QWidget*>(watched), event);
        return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        if (watched == txtDistanza_tw_mic)
            FocusDistanza = in;
        else if (watched == txtAngolo_Verticale_mic)
            FocusAngolo = in;
        else if (watched == txtAltezza_mic)
            FocusAltezza = in;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- OK and Cancel -------------------------------------------------------------------------

// The ways' boxes by the rules of their live checks, for each way whose boxes can be edited; the
// test reads the values, so a mark left from earlier typing blocks nothing.
bool frmSistema::WaysBoxesRefused()
{
    const float tweeter = Number(txtAltezza_tw);
    const float distance = Number(txtDistanza_tw_mic);
    for (int w = 1; w < 3; ++w) {
        if (txtDistanza_tw[w]->isHidden() || !txtDistanza_tw[w]->isEnabled())
            continue;
        if (Number(txtDistanza_tw[w]) > tweeter) {
            ::EvidenziaCampo(txtDistanza_tw[w], true);
            return true;
        }
        if (Number(txtOffset_tw[w]) < kNearestOffset - distance) {
            ::EvidenziaCampo(txtOffset_tw[w], true);
            return true;
        }
    }
    return false;
}

void frmSistema::VerificaDatiSistema()
{
    AppState& state = m_s.engine.State;
    state.DialogCancelled = false;
    const float tweeter = Number(txtAltezza_tw);
    const float listening = Number(txtAltezza_mic);
    const float distance = Number(txtDistanza_tw_mic);
    const float horizontal = Number(txtAngoloOrizzontale);
    const float volume = Number(txtVolumeAmbiente);
    const float room = Number(txtAssorbimentoAmbiente);
    const float floor = Number(txtAssorbimentoPavimento);
    if (distance <= 0) {
        state.DialogCancelled = true;
        return;
    }
    QLineEdit* refused = nullptr;
    if (listening > tweeter + distance || listening < 0)
        refused = txtAltezza_mic;
    else if (tweeter <= 0)
        refused = txtAltezza_tw;
    else if (listening <= 0)
        refused = txtAltezza_mic;
    else if (horizontal < -90 || horizontal > 90)
        refused = txtAngoloOrizzontale;
    else if (volume < 1)
        refused = txtVolumeAmbiente;
    else if (room < 0.1f || room > 0.8f)
        refused = txtAssorbimentoAmbiente;
    else if (floor < 0.1f || floor > 0.4f)
        refused = txtAssorbimentoPavimento;
    if (refused) {
        ::EvidenziaCampo(refused, true);
        state.DialogCancelled = true;
        return;
    }
    state.DialogCancelled = WaysBoxesRefused();
}

void frmSistema::cmdOk_Click()
{
    AppState& state = m_s.engine.State;
    VerificaDatiSistema();
    if (state.DialogCancelled)
        return;
    {
        const HourglassPointer hourglass(m_s.pointer);
        Turn();
        ApplicaDatiSistema();
        if (state.ProgettoCorrente.Aperto != RecordFalse) {
            GeometryChain(m_s.engine);
            CalcolaCurve(m_s.engine, -1, false);
        }
        Turn();
    }
    if (!state.ErroreTitoliGrafici.isEmpty())
        m_s.messages.Show(state.ErroreTitoliGrafici, MessageBoxService::Icon::Critical, MessageBoxService::Buttons::Ok);
    state.DialogCancelled = false;
    accept();
}

void frmSistema::ApplicaDatiSistema()
{
    Progetto& p = m_s.engine.State.ProgettoCorrente;
    VariantArray& sistema = p.Sistema.Valore;
    auto single = [](const QLineEdit* box) { return Variant::Single(Number(box)); };
    sistema(SisVolumeAmbiente) = single(txtVolumeAmbiente);
    sistema(SisAssorbimentoAmbiente) = single(txtAssorbimentoAmbiente);
    sistema(SisAssorbimentoPavimento) = single(txtAssorbimentoPavimento);
    sistema(SisRiflessionePavimento) = Variant::Boolean(chkPavimento->isChecked());
    ResultsWindowView& results = m_s.engine.Results();
    results.SetFloorSwitch(chkPavimento->isChecked());
    sistema(SisAltezzaAscolto) = single(txtAltezza_mic);
    sistema(SisAltezzaTweeter) = single(txtAltezza_tw);
    sistema(SisAngoloOrizzontale) = single(txtAngoloOrizzontale);
    for (int w = 0; w < 3; ++w) {
        auto& geometry = p.Altoparlante(w).Geometria;
        geometry(GeoOffsetVerticale) = Number(txtDistanza_tw[w]);
        geometry(GeoOffsetProfondita) = Number(txtOffset_tw[w]);
        if (w == 0) {
            geometry(GeoDistanza) = Number(txtDistanza_tw_mic);
            geometry(GeoAngoloVerticale) = Number(txtAngolo_Verticale_mic);
        } else {
            // The number in front of the degree sign, or of the blank and the unit.
            geometry(GeoAngoloVerticale) = TextToNumber(lblAngolo_Verticale_mic[w]->text());
            geometry(GeoDistanza) = TextToNumber(lblDistanza_mic[w]->text());
        }
        Turn();
    }
    const auto& tweeter = p.Altoparlante(0).Geometria;
    sistema(SisAngoloVerticale) = Variant::Single(tweeter(GeoAngoloVerticale));
    results.SetListeningPosition(FormatDecimals(tweeter(GeoDistanza), 0),
                                 FormatDecimals(tweeter(GeoAngoloVerticale), 1),
                                 FormatDecimals(Number(txtAngoloOrizzontale), 1));
}

void frmSistema::cmdCancel_Click()
{
    m_s.engine.State.DialogCancelled = true;
    QDialog::reject();
}

void frmSistema::reject() { cmdCancel_Click(); }
