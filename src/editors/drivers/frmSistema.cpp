#include "editors/drivers/frmSistema.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/PositionAfter.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/WayColour.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/GeometrySideView.h"
#include "editors/drivers/frmSistemaDesign.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/ListeningPositionCheck.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/UnitForms.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {
constexpr int kLengthUnit = 299;
constexpr int kVolumeUnit = 296;
constexpr int kTallestDriverPicture = 690; // twips

// The driver type labels end left of the depth offset's "+" mark, which they would cover.
constexpr int kTypeRight = 3300;

// A label whose right edge stands at `right`.
void PlaceRightAligned(QLabel* label, int right, int top)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    label->move(kTwips.RoundToPixelsX(right) - label->width(), kTwips.RoundToPixelsY(top));
}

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
} // namespace

frmSistema::frmSistema(ListeningGeometryServices services, QWidget* parent) : QDialog(parent), m_s(services)
{
    m_s.engine.State.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmSistema"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    BuildControls(this, m_s.pictures);
    ImpostaCaptionsSistema();
    ConnectControls();
    CaricamentoInCorso = true;
    CaricaDatiSistema();
    CaricamentoInCorso = false;
    ComputeGeometryFromBoxes();
    // A value from a file beyond what its box takes shows marked, as OK would mark it; the first of
    // them, marked last, has the focus.
    const std::vector<NumberBox*> beyond = BoxesBeyondTheirRanges();
    for (auto box = beyond.rbegin(); box != beyond.rend(); ++box)
        ::EvidenziaCampo(*box, true);
}

QString frmSistema::FittedText(const NumberBox& box, const QString& text)
{
    // A text wider than the box takes is shown as the box shows its number when it does not fit.
    if (box.MaxCharacters() > 0 && text.size() > box.MaxCharacters())
        return box.TextFor(ReadNumberText(text));
    return text;
}

frmSistema::~frmSistema() { m_s.engine.State.DialogoModaleAperto = false; }

void frmSistema::Turn()
{
    if (m_s.engine.Yield)
        m_s.engine.Yield();
}

float frmSistema::Number(const NumberBox* box) const
{
    // Read where OK's check has refused every text that writes no number.
    return static_cast<float>(box->Number().value_or(0));
}

std::optional<float> frmSistema::Read(const NumberBox* box)
{
    const std::optional<double> number = box->Number();
    if (!number)
        return std::nullopt;
    return static_cast<float>(*number);
}

bool frmSistema::Feeds(std::initializer_list<const NumberBox*> boxes)
{
    return std::all_of(boxes.begin(), boxes.end(), [](const NumberBox* box) { return Read(box) && !box->Refused(); });
}

void frmSistema::ShowNumber(NumberBox* box, const QString& text, float value)
{
    box->ShowValue(FittedText(*box, text), value);
}

// ---- Captions and connections --------------------------------------------------------------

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
    text("lblAltezzatweeter", t.LanguageString(72) + length);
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
        lblOffset_tw[w]->setText(t.LanguageString(89) + length);
        PlaceRightAligned(lblOffset_tw[w], 2520, frmSistemaDesign::kOffsetRow[w] + 45);
    }
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    // Each box takes the unit its caption shows.
    const auto named = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    std::vector<std::pair<QLabel*, NumberBox*>> captioned = {
        {named("lblAltezzatweeter"), txtAltezza_tw},
        {named("Label21"), txtDistanza_tw_mic},
        {lblAngolo_Verticale_mic[0], txtAngolo_Verticale_mic},
        {named("lblAltezza_mic"), txtAltezza_mic},
        {named("Label22"), txtAngoloOrizzontale},
        {named("lblVolumeAmbiente"), txtVolumeAmbiente},
    };
    for (int w = 1; w < 3; ++w) {
        captioned.emplace_back(lblDistanza_Tw[w], txtDistanza_tw[w]);
        captioned.emplace_back(lblOffset_tw[w], txtOffset_tw[w]);
    }
    for (const auto& [label, box] : captioned)
        if (label && box)
            box->SetCaptionUnit(UnitInCaption(label->text()));
}

void frmSistema::ConnectControls()
{
    findChild<QLabel*>(QStringLiteral("lblCaption"))->installEventFilter(this);
    connect(txtDistanza_tw_mic, &QLineEdit::textChanged, this, [this] { txtDistanza_tw_mic_Change(); });
    connect(txtAltezza_mic, &QLineEdit::textChanged, this, [this] { txtAltezza_mic_Change(); });
    connect(txtAngolo_Verticale_mic, &QLineEdit::textChanged, this, [this] { txtAngolo_Verticale_mic_Change(); });
    connect(txtAltezza_tw, &QLineEdit::textChanged, this, [this] { txtAltezza_tw_Change(); });
    for (int w = 1; w < 3; ++w) {
        connect(txtDistanza_tw[w], &QLineEdit::textChanged, this, [this, w] { txtDistanza_tw_Change(w); });
        connect(txtOffset_tw[w], &QLineEdit::textChanged, this, [this, w] { txtOffset_tw_Change(w); });
    }
    connect(txtAssorbimentoPavimento, &QLineEdit::textChanged, this, [this] { txtAssorbimentoPavimento_Change(); });
    for (NumberBox* box : {txtVolumeAmbiente, txtAssorbimentoAmbiente, txtAssorbimentoPavimento, txtAngoloOrizzontale})
        connect(box, &QLineEdit::textChanged, this, [this, box] { MarkUnreadText(box); });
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
        return window->WaySwitchTicked();
    return m_s.engine.State.ProgettoCorrente.Via(way).Attiva != RecordFalse;
}

QColor frmSistema::WayColour(int way) const { return ::WayColour(m_s.windows, m_s.engine, way); }

// The elements of a way whose filter window is switched off; its floor elements follow the floor
// switch like every way's.
void frmSistema::HideSwitchedOffWay(int way)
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
    const int type = PositionAfter(0, m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo));
    QPixmap picture = window ? window->DriverPicture() : m_s.pictures.imgSpeakerType(type);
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
            HideSwitchedOffWay(w);

    // Every box stands for the project's exact value while its text is untouched, so that OK
    // stores what nobody edited as it was, not as its rounded text.
    const auto show = [this](NumberBox* box, const Variant& value, int decimals) {
        ShowNumber(box, FormatDecimals(value, decimals), value.ToSingle());
    };
    show(txtVolumeAmbiente, sistema(SisVolumeAmbiente), 2);
    show(txtAssorbimentoAmbiente, sistema(SisAssorbimentoAmbiente), 2);
    show(txtAssorbimentoPavimento, sistema(SisAssorbimentoPavimento), 2);
    txtAssorbimentoPavimento_Change(); // also when the text was already there
    chkPavimento->setChecked(sistema(SisRiflessionePavimento).ToBoolean());
    chkPavimento_Click();

    float& distance = p.Altoparlante(0).Geometria(GeoDistanza);
    if (distance == 0.0f)
        distance = 100.0f;
    ShowNumber(txtDistanza_tw_mic, FormatDecimals(distance, 1), distance);
    show(txtAltezza_mic, sistema(SisAltezzaAscolto), 1);
    show(txtAltezza_tw, sistema(SisAltezzaTweeter), 1);
    show(txtAngolo_Verticale_mic, sistema(SisAngoloVerticale), 1);
    show(txtAngoloOrizzontale, sistema(SisAngoloOrizzontale), 1);

    const LanguageTexts& t = m_s.engine.Lingua;
    for (int w = 0; w < 3; ++w) {
        const DatiAltoparlante& driver = p.Altoparlante(w);
        const bool active = p.Via(w).Attiva != RecordFalse;
        if (w > 0) {
            lblDistanza_mic[w]->setText(FormatDecimals(driver.Geometria(GeoDistanza), 1));
            const float below = driver.Geometria(GeoOffsetVerticale);
            const float behind = driver.Geometria(GeoOffsetProfondita);
            ShowNumber(txtDistanza_tw[w], FormatDecimals(below, 1), below);
            ShowNumber(txtOffset_tw[w], FormatDecimals(behind, 1), behind);
            lblAngolo_Verticale_mic[w]->setText(FormatDecimals(driver.Geometria(GeoAngoloVerticale), 1));
            lblDistanza_mic[w]->setEnabled(active);
            lblAngolo_Verticale_mic[w]->setEnabled(active);
        }
        lblTipo[w]->setText(t.LanguageString(PositionAfter(kDriverTypeTexts, driver.Parametro(ParTipo))));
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

// ---- OK and Cancel -------------------------------------------------------------------------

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
    if (NumberBox* beyond = BoxBeyondItsRange()) {
        ::MarkRefusedEntry(beyond);
        state.DialogCancelled = true;
        return;
    }
    // Marked here as well: the distance's own check as it is typed runs only while its box holds
    // the keyboard, so a text put in otherwise would be refused with nothing shown.
    if (distance <= 0) {
        ::MarkRefusedEntry(txtDistanza_tw_mic);
        state.DialogCancelled = true;
        return;
    }
    NumberBox* refused = nullptr;
    if (listening > tweeter + distance || listening < 0)
        refused = txtAltezza_mic;
    else if (tweeter <= 0)
        refused = txtAltezza_tw;
    else if (listening <= 0)
        refused = txtAltezza_mic;
    else if (!TypedValueLimits::kListeningAngle.Holds(horizontal))
        refused = txtAngoloOrizzontale;
    else if (volume < TypedValueLimits::kRoomVolume.lowest)
        refused = txtVolumeAmbiente;
    else if (!TypedValueLimits::kRoomAbsorption.Holds(room))
        refused = txtAssorbimentoAmbiente;
    else if (!TypedValueLimits::kFloorAbsorption.Holds(floor))
        refused = txtAssorbimentoPavimento;
    if (refused) {
        ::MarkRefusedEntry(refused);
        ShowRangeOf(refused);
        state.DialogCancelled = true;
        return;
    }
    state.DialogCancelled = WaysBoxesRefused();
    if (state.DialogCancelled)
        return;
    // A distance or height so large that the geometry would not be finite is refused as well.
    Progetto trial = state.ProgettoCorrente;
    WriteGeometry(trial, {});
    if (!ListeningGeometryFinite(std::move(trial))) {
        ::MarkRefusedEntry(txtDistanza_tw_mic);
        state.DialogCancelled = true;
    }
}

// The range a box takes, beside the box that OK refused for a value beyond it: the mark alone does
// not say what the box would take.
void frmSistema::ShowRangeOf(NumberBox* box)
{
    if (box == txtAltezza_mic || box == txtAltezza_tw)
        return; // held to each other and to the distance, not to a range of their own
    const ValueRange& range = box->Range();
    const QString text = box->TextFor(range.lowest) + QStringLiteral(" \u2013 ") + box->TextFor(range.highest);
    box->setToolTip(text);
    if (box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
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
    TakeUndoSnapshot(m_s.engine);
    if (!state.ErroreTitoliGrafici.isEmpty())
        m_s.messages.Show(state.ErroreTitoliGrafici, MessageBoxService::Icon::Critical, MessageBoxService::Buttons::Ok);
    state.DialogCancelled = false;
    accept();
}

void frmSistema::ApplicaDatiSistema()
{
    Progetto& p = m_s.engine.State.ProgettoCorrente;
    VariantArray& sistema = p.Sistema.Valore;
    StoreChanged(sistema(SisVolumeAmbiente), Number(txtVolumeAmbiente));
    StoreChanged(sistema(SisAssorbimentoAmbiente), Number(txtAssorbimentoAmbiente));
    StoreChanged(sistema(SisAssorbimentoPavimento), Number(txtAssorbimentoPavimento));
    sistema(SisRiflessionePavimento) = Variant::Boolean(chkPavimento->isChecked());
    ResultsWindowView& results = m_s.engine.Results();
    results.SetFloorSwitch(chkPavimento->isChecked());
    WriteGeometry(p, [this] { Turn(); });
    results.SetListeningPosition(p.Altoparlante(0).Geometria(GeoDistanza), sistema(SisAngoloVerticale).ToSingle(),
                                 sistema(SisAngoloOrizzontale).ToSingle());
}

// The heights, angles and each way's distances and offsets of the boxes, into the project.
void frmSistema::WriteGeometry(Progetto& p, const std::function<void()>& afterEachWay) const
{
    VariantArray& sistema = p.Sistema.Valore;
    StoreChanged(sistema(SisAltezzaAscolto), Number(txtAltezza_mic));
    StoreChanged(sistema(SisAltezzaTweeter), Number(txtAltezza_tw));
    StoreChanged(sistema(SisAngoloOrizzontale), Number(txtAngoloOrizzontale));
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
        if (afterEachWay)
            afterEachWay();
    }
    StoreChanged(sistema(SisAngoloVerticale), p.Altoparlante(0).Geometria(GeoAngoloVerticale));
}

// A value whose box gives it back as it was keeps its stored form; a changed one is stored in
// single precision, and so is an item that held none (a new project's angles), which OK confirms
// as the number its box showed.
void frmSistema::StoreChanged(Variant& stored, float value)
{
    if (stored.IsEmpty() || value != stored.ToSingle())
        stored = Variant::Single(value);
}

void frmSistema::cmdCancel_Click()
{
    m_s.engine.State.DialogCancelled = true;
    QDialog::reject();
}

void frmSistema::reject() { cmdCancel_Click(); }
