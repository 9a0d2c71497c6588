#include "editors/crossover/frmFiltro.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/PositionAfter.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowColours.h"
#include "editors/crossover/FilterWindowNeighbours.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ModificaAltoparlante.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "widgets/FitLabelText.h"
#include "widgets/KeyPreview.h"
#include "widgets/ShapeForm.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/WidgetTwips.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kTypeTexts = 140;      // driver type names: 140 woofer, 141 midrange, 142 tweeter
constexpr int kFilterKindTexts = 81; // 81 low-pass, 82 band-pass, 83 high-pass
constexpr int kBandPassText = 82;
constexpr int kFilterText = 248;
const QColor kOutlineLine(100, 100, 100);
const TwipsScale kTwips{};

} // namespace

frmFiltro::frmFiltro(FilterWindowServices services, FilterWindowNeighbours& neighbours, QWidget* parent)
    : QWidget(parent),
      m_s(services),
      m_neighbours(neighbours),
      m_frame(ComputeFilterWindowFrame()),
      m_schematic(*this, m_s),
      m_captionDrag([this] { return Holder(); }, [this] { return FreelyPlaced(); })
{
    setObjectName(QStringLiteral("frmFiltro"));
    connect(&txtIndex, &WayIndexText::textChanged, this,
            [this](const QString& text) { FormIndex(static_cast<int16_t>(ReadNumberText(text))); });
    Form_Load();
}

// ---- Load ----------------------------------------------------------------------------------

void frmFiltro::Form_Load()
{
    setAutoFillBackground(false);
    BuildControls(this, *this, m_s, m_frame);
    ConnectControls();
    imgCaption->setPicture(m_s.shared.imgCaptionDark());
    InizializzaCaptions();

    const FilterWindowFrame& f = m_frame;
    setFixedSize(ToPixels(QRect(0, 0, f.Width, f.Height)).size());
    PlaceCaptionStrip(f);
    m_picture = FilterWindowPicture(size(), kWindowBack, kOutlineLine);
    ShapeForm(*this, m_picture);

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Installed last, so that every key pressed anywhere in the window reaches the shortcuts first.
    new KeyPreview(*this, m_s.shortcuts);
}

void frmFiltro::ConnectControls()
{
    connect(chkWayEnabled, &QCheckBox::toggled, this, [this] { chkWayEnabled_Click(); });
    connect(imgOk, &ImageControl::clicked, this, [this] { imgOk_Click(); });
    connect(mnuInduttanza, &QAction::triggered, this, [this] { m_schematic.mnuInduttanza_Click(); });
    connect(mnuCondensatore, &QAction::triggered, this, [this] { m_schematic.mnuCondensatore_Click(); });
    connect(mnuResistenza, &QAction::triggered, this, [this] { m_schematic.mnuResistenza_Click(); });
    connect(mnuElimina, &QAction::triggered, this, [this] { m_schematic.mnuElimina_Click(); });
    connect(mnuFiltroAbilita, &QAction::triggered, this, [this] { chkWayEnabled->toggle(); });
    connect(mnuFiltroAggiorna, &QAction::triggered, this, [this] { imgOk_Click(); });

    // A slot picture's mouse goes to the schematic editor with its slot (SlotMouse).
    for (const LadderSlot& slot : LadderSlots())
        m_slotOf.insert(SlotImage(slot.cells, slot.position), SlotRef{slot.cells, slot.position});
    for (const WirePiece& piece : WirePieces())
        connect(imgCC[piece.position], &ImageControl::clicked, this, [this] { Form_Click(); });
    connect(imgPinPlus, &ImageControl::clicked, this, [this] { Form_Click(); });
    connect(imgSpeakerButton, &ImageControl::clicked, this, [this] { DriverPicture_Click(); });
    connect(imgSpeaker1, &ImageControl::clicked, this, [this] { DriverPicture_Click(); });
    connect(imgPolarità, &ImageControl::clicked, this, [this] { imgPolarità_Click(); });
}

// ---- Texts ---------------------------------------------------------------------------------

QString frmFiltro::FilterTitle(int way) const
{
    const Variant& kind = m_s.state.ProgettoCorrente.Via(way).Parametro(ViaTipoFiltro);
    const LanguageTexts& t = m_s.texts;
    return t.LanguageString(kFilterText) + QStringLiteral(" ") + QString::number(way + 1) + QStringLiteral(" - ")
        + t.LanguageString(kind.ToDouble() >= 0 ? PositionAfter(kFilterKindTexts, kind) : kBandPassText);
}

void frmFiltro::InizializzaCaptions()
{
    const LanguageTexts& t = m_s.texts;
    lblNomeFiltro->setText(FilterTitle(WayOfIndexText()));
    mnuInduttanza->setText(t.LanguageString(124));
    mnuCondensatore->setText(t.LanguageString(125));
    mnuResistenza->setText(t.LanguageString(126));
    mnuElimina->setText(t.LanguageString(31));
    imgSpeaker1->setToolTip(t.LanguageString(87));
    imgSpeakerButton->setToolTip(t.LanguageString(87));
    lblFase->setText(t.LanguageString(66) + QStringLiteral(":"));
    lblAggiorna->setText(t.LanguageString(201));
    FitLabelText(*lblAggiorna, font().pointSizeF());
    imgOk->setToolTip(t.LanguageString(201));
    chkWayEnabled->setToolTip(t.LanguageString(245));
    imgPolarità->setToolTip(t.LanguageString(66) + QStringLiteral(" ") + t.LanguageString(16).toLower()
                            + QStringLiteral("/") + t.LanguageString(kTypeTexts).toLower());
    mnuFiltroAbilita->setText(t.LanguageString(245));
    mnuFiltroAggiorna->setText(t.LanguageString(201));
}

void frmFiltro::SetWayColour(const QColor& colour)
{
    SetTextColour(picLeft, QPalette::Window, colour);
    SetTextColour(lblTipo, QPalette::WindowText, colour);
    update();
}

// ---- Way index -----------------------------------------------------------------------------

int frmFiltro::WayOfIndexText() const { return static_cast<int16_t>(ReadNumberText(txtIndex.text())); }

void frmFiltro::FormIndex(int16_t way)
{
    m_formIndex = way;
    m_s.state.FiltroInizializzato.at(static_cast<std::size_t>(way)) = true;
    if (!txtIndex.text().isEmpty())
        CaricaSchema();
    else
        SvuotaCaselle();
}

// ---- Display -------------------------------------------------------------------------------

void frmFiltro::MostraCella(int16_t position, CellaFiltro& cell, ImageControl* image, QLineEdit* box)
{
    const bool horizontal = IsHorizontalPosition(position);
    const FilterPictures& pictures = m_s.pictures;
    switch (cell.Tipo) {
    case CellOpen:
    case CellShort:
        cell.Valore = 0;
        box->hide();
        box->setEnabled(false);
        // The last series position has no short of its own to show: the driver line ends there.
        image->setPicture(position == 7 ? pictures.imgCAOrizz() : pictures.Element(cell.Tipo, horizontal));
        break;
    case CellInductor:
    case CellCapacitor:
    case CellResistor:
        box->show();
        box->setEnabled(true);
        image->setPicture(position == 7 && cell.Tipo == CellResistor ? pictures.imgCAOrizz()
                                                                     : pictures.Element(cell.Tipo, horizontal));
        break;
    default:
        break;
    }
    if (cell.Tipo >= CellOpen && cell.Tipo <= CellResistor)
        image->Tag = CellTag(cell.Tipo);
    if (const auto text = ShownValueText(cell.Valore, cell.Tipo))
        box->setText(*text);
}

void frmFiltro::MostraPosizione(int16_t way, int16_t position)
{
    DatiVia& via = m_s.state.ProgettoCorrente.Via(way);
    MostraCella(position, via.R(position), imgR[position], txtR[position]);
    if (position < 7) {
        MostraCella(position, via.Z(position), imgZ[position], txtZ[position]);
        MostraCella(position, via.Za(position), imgZa[position], txtZa[position]);
    }
    if (position % 2 == 0)
        MostraCella(position, via.Zb(position), imgZb[position], txtZb[position]);
}

void frmFiltro::ShowPolarity(bool greyed)
{
    const bool plus = imgPolarità->Tag == QLatin1String("+");
    const FilterPictures& p = m_s.pictures;
    if (greyed)
        imgPolarità->setPicture(plus ? p.imgPlusGreyed() : p.imgMinusGreyed());
    else
        imgPolarità->setPicture(plus ? p.imgPlus() : p.imgMinus());
}

void frmFiltro::CaricaSchema()
{
    if (txtIndex.text().isEmpty())
        return;
    SchemaInCaricamento = true;
    const int w = WayOfIndexText();
    DatiVia& via = m_s.state.ProgettoCorrente.Via(w);
    const DatiAltoparlante& driver = m_s.state.ProgettoCorrente.Altoparlante(w);

    lblNomeFiltro->setText(FilterTitle(w));

    imgPolarità->Tag = driver.Polarita != QLatin1String("-") ? QStringLiteral("+") : QStringLiteral("-");
    ShowPolarity(false);
    if (w == 2) {
        // The woofer's polarity is the reference the others are set against.
        imgPolarità->setPicture(m_s.pictures.imgPlusGreyed());
        lblFase->setEnabled(false);
    }

    for (int16_t p = 1; p <= 7; ++p) {
        if (via.R(p).Valore > 0)
            via.R(p).Tipo = CellResistor;
        MostraCella(p, via.R(p), imgR[p], txtR[p]);
        MostraCella(p, via.Za(p), imgZa[p], txtZa[p]);
        // A parallel element is connected by its lines; an open one has none, also after a
        // reload of a way that had one there.
        const bool parallel = via.Za(p).Tipo != CellOpen;
        if (p % 2 == 1)
            linZa1[p]->setVisible(parallel);
        linZa2[p]->setVisible(parallel);
        if (parallel) {
            if (p % 2 == 1)
                linZa1[p]->raise();
            linZa2[p]->raise();
        }
        if (p % 2 == 0)
            MostraCella(p, via.Zb(p), imgZb[p], txtZb[p]);
    }
    for (int16_t p = 1; p <= 6; ++p)
        MostraCella(p, via.Z(p), imgZ[p], txtZ[p]);

    PosizionaAltoparlante(static_cast<int16_t>(w));
    const float re = driver.Parametro(ParRe).ToSingle();
    lblTipo->setText(re > 0 ? m_s.texts.LanguageString(PositionAfter(kTypeTexts, driver.Parametro(ParTipo)))
                            : QStringLiteral("Re = 0!"));
    lblNome->setText(driver.Parametro(ParNome).ToText());
    Line1->raise();
    linGround->raise();
    for (QLineEdit* box : picCell->findChildren<QLineEdit*>())
        box->raise();

    const bool active = via.Attiva != RecordFalse;
    if (chkWayEnabled->isChecked() == active)
        AbilitaSchema(chkWayEnabled->isChecked() ? 1 : 0);
    else
        chkWayEnabled->setChecked(active); // runs its click handler

    mnuFiltroAbilita->setChecked(active);
    const bool switchable = re != 0;
    chkWayEnabled->setEnabled(switchable);
    mnuFiltroAbilita->setEnabled(switchable);

    // The schematic ends after R5: the driver line stands there.
    linZa2[6]->hide();
    linZa1[7]->hide();
    imgCC[5]->hide();
    imgR[7]->hide();
    imgZ[5]->hide();
    SchemaInCaricamento = false;
}

void frmFiltro::SvuotaCaselle()
{
    if (!txtIndex.text().isEmpty())
        return;
    for (const auto* boxes : {&txtR, &txtZ, &txtZa, &txtZb})
        for (QLineEdit* box : *boxes)
            if (box)
                box->clear();
}

void frmFiltro::PosizionaAltoparlante(int16_t way)
{
    using namespace FilterDesign;
    const QPixmap& picture = m_s.shared.imgSpeakerType(
        PositionAfter(0, m_s.state.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo)));
    const QRect button = imgSpeakerButton->geometry();
    const int left = kTwips.RoundToPixelsX(m_frame.DriverLineX - 45);
    // The picture keeps its size unless it would stand out of the button face.
    QSize size = picture.size();
    const int room = button.right() - left - 2;
    if (size.width() > room)
        size = size.scaled(room, button.height(), Qt::KeepAspectRatio);
    const int top = button.top() + (button.height() - size.height()) / 2;
    imgSpeaker1->setPicture(picture);
    imgSpeaker1->setGeometry(left, top, size.width(), size.height());
    imgSpeaker2->setPicture(picture);
    imgSpeaker2->setGeometry(left + kTwips.RoundToPixelsX(60), top + kTwips.RoundToPixelsY(60), size.width(),
                             size.height());
}

void frmFiltro::ShowUpdateImage(bool wayOn)
{
    imgOk->setPicture(wayOn ? m_s.pictures.imgUpdateBlue() : m_s.pictures.imgUpdateGreyed());
}

void frmFiltro::AbilitaSchema(int enabled)
{
    const bool on = enabled != 0;
    const FilterPictures& pictures = m_s.pictures;
    const bool woofer = WayOfIndexText() == 2;
    imgPolarità->setEnabled(on && !woofer);
    ShowPolarity(!on || woofer);
    lblFase->setEnabled(on);
    imgOk->setEnabled(on);
    ShowUpdateImage(on);
    lblNomeFiltro->setEnabled(on);
    lblAggiorna->setEnabled(on);
    lblTipo->setEnabled(on);

    // Only the slots the user can change are greyed; shorts and opens look the same either way.
    const auto setSlot = [&](ImageControl* image, QLineEdit* box, int position) {
        image->setEnabled(on);
        const std::optional<int32_t> kind = TagKind(image->Tag);
        if (kind && (*kind == CellInductor || *kind == CellCapacitor || *kind == CellResistor))
            image->setPicture(pictures.Element(*kind, IsHorizontalPosition(position), !on));
        box->setEnabled(on);
    };
    for (int p : {1, 3, 5, 2, 4})
        setSlot(imgR[p], txtR[p], p);
    for (int p : {1, 3, 5, 2, 4, 6})
        setSlot(imgZ[p], txtZ[p], p);
}

// ---- Commit --------------------------------------------------------------------------------

void frmFiltro::imgOk_Click()
{
    if (m_s.state.BusyPointer)
        return;
    Form_Click();
    if (txtIndex.text().isEmpty())
        return;
    const int w = WayOfIndexText();
    m_neighbours.DisabilitaUndo();
    m_neighbours.ShowUpdateImages();
    AggiornaFiltro();
    SwitchWayCurvesAndTakeSnapshot(m_s.engine, static_cast<int16_t>(w), chkWayEnabled->isChecked());
}

void frmFiltro::AggiornaFiltro()
{
    SalvaSchema(m_formIndex);
    AcousticEngine& engine = m_s.engine;
    CalcolaCurve(engine, m_formIndex, false);
    // The engine has told the graphs already, and they redrew then. The window tells them once
    // more, as its commit and its steps always have: each edit redraws the graphs twice, so their
    // history captures the way's new curves twice and its fade steps twice, which is how fast the
    // traces of earlier values pale; and the graphs are told even when the engine dropped this
    // recomputation because another one was running.
    if (!m_s.state.RicalcoloGlobale) {
        engine.Graphs.Response.SetCurvesChanged(true);
        engine.Graphs.Impedance.SetCurvesChanged(true);
        engine.Graphs.FineResponse.SetCurvesChanged(true);
        engine.Graphs.VerticalPolar.SetCurvesChanged(true);
    }
    if (engine.Yield)
        engine.Yield();
}

void frmFiltro::SalvaSchema(int16_t way)
{
    Progetto& project = m_s.state.ProgettoCorrente;
    DatiVia& via = project.Via(way);
    via.Attiva = RecordBoolean(chkWayEnabled->isChecked());
    project.Altoparlante(way).Polarita = imgPolarità->Tag == QLatin1String("-") ? QStringLiteral("-")
                                                                                : QStringLiteral("+");
    for (int16_t p = 1; p <= 7; ++p) {
        const float v = TextToNumber(txtR[p]->text());
        // A negative number (a paste can bring one) is not taken; the box shows the value kept.
        if (v >= 0)
            via.R(p).Valore = v;
        txtR[p]->setText(ReadBackText(via.R(p).Valore, CellResistor));
    }
    for (int16_t p = 1; p <= 6; ++p) {
        LeggiCella(p, via.Z(p), imgZ[p], txtZ[p]);
        LeggiCella(p, via.Za(p), imgZa[p], txtZa[p]);
        if (p % 2 == 0)
            LeggiCella(p, via.Zb(p), imgZb[p], txtZb[p]);
    }
}

void frmFiltro::LeggiCella(int16_t position, CellaFiltro& cell, ImageControl* image, QLineEdit* box)
{
    float v = TextToNumber(box->text());
    const std::optional<int32_t> kind = TagKind(image->Tag);
    if (kind) {
        cell.Tipo = *kind;
        if (*kind == CellOpen || *kind == CellShort) {
            v = 0;
        } else {
            if (v == 0 && position >= 1 && position <= 7)
                v = NeutralCellValue(*kind, position);
        }
    }
    if (v >= 0)
        cell.Valore = v;
    // A negative number is not taken; the box shows the value kept.
    if (kind && *kind != CellOpen && *kind != CellShort)
        box->setText(ReadBackText(cell.Valore, *kind));
}

void frmFiltro::chkWayEnabled_Click()
{
    if (!SchemaInCaricamento)
        Form_Click();
    AbilitaSchema(chkWayEnabled->isChecked() ? 1 : 0);
    mnuFiltroAbilita->setChecked(chkWayEnabled->isChecked());
    if (!m_s.state.AggiornamentoInCorso)
        imgOk_Click();
}

void frmFiltro::imgPolarità_Click()
{
    Form_Click();
    imgPolarità->Tag = imgPolarità->Tag != QLatin1String("+") ? QStringLiteral("+") : QStringLiteral("-");
    ShowPolarity(false);
    imgOk_Click();
}

// ---- Frame ---------------------------------------------------------------------------------

QWidget* frmFiltro::Holder()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void frmFiltro::ShapeHolder()
{
    QWidget* holder = Holder();
    if (holder == this)
        return;
    holder->setMask(mask());
    holder->installEventFilter(this);
}

bool frmFiltro::FreelyPlaced() const { return m_s.state.Environment(EnvLayout).ToInteger() == ModoFinestreSeparate; }

void frmFiltro::BringToFront() { Holder()->raise(); }

void frmFiltro::Form_Click()
{
    if (FreelyPlaced())
        return;
    m_neighbours.OrdinaFinestreFiltro();
    BringToFront();
}

void frmFiltro::Form_Activate() { m_s.state.FinestraFiltroAttiva = static_cast<int16_t>(WayOfIndexText()); }

// ---- Value boxes ---------------------------------------------------------------------------

void frmFiltro::ValueBoxClicked()
{
    if (!FreelyPlaced())
        m_neighbours.OrdinaFinestreFiltro();
    BringToFront();
    imgOk->setPicture(m_s.pictures.imgUpdateRed());
}

void frmFiltro::ValueBoxHovered(ValueBox& box) { m_schematic.ValueBoxMouseMove(box); }

void frmFiltro::ValueBoxCommit() { imgOk_Click(); }

// The last committed project comes back with every window and curve; the commit then takes it as
// the new snapshot, and the graphs keep no trace of the abandoned values.
void frmFiltro::ValueBoxRestore()
{
    RipristinaProgetto(m_s.engine, m_s.state.CopiaProgetto);
    m_s.engine.Refresh().ShowRestoredProject();
    imgOk_Click();
    AzzeraMemoriaGrafici(m_s.engine.Graphs);
}

// A step changes the project without a snapshot: the results window's Undo goes back past it.
void frmFiltro::ValueBoxStepped()
{
    m_neighbours.AbilitaUndo();
    AggiornaFiltro();
}

// ---- Image buttons -------------------------------------------------------------------------

void frmFiltro::MoveDriverPicture(int pixels)
{
    const QPoint step(pixels, pixels);
    imgSpeaker1->move(imgSpeaker1->pos() + step);
    imgSpeaker2->move(imgSpeaker1->pos() + QPoint(kTwips.RoundToPixelsX(60), kTwips.RoundToPixelsY(60)));
    imgSpeakerButton->move(imgSpeakerButton->pos() + step);
}

bool frmFiltro::IsEnabledWidget(QObject* object)
{
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isEnabled();
}

// The pressed look: one pixel right and down while a button is held, back on its release.
void frmFiltro::ButtonMouse(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return;
    const int pixels = press ? 1 : -1;
    if (watched == imgSpeakerButton) {
        // The frame follows every press and release, outside the shared flags.
        MoveDriverPicture(pixels);
        return;
    }
    if (watched != imgOk && watched != imgPolarità && watched != imgSpeaker1)
        return;
    if (press ? m_look.Press() : m_look.Release()) {
        if (watched == imgSpeaker1)
            MoveDriverPicture(pixels);
        else
            static_cast<QWidget*>(watched)->move(static_cast<QWidget*>(watched)->pos() + QPoint(pixels, pixels));
    }
}

void frmFiltro::DriverPicture_Click()
{
    imgSpeakerButton->setPicture(m_s.shared.imgButton());
    if (m_s.state.BusyPointer)
        return;
    Form_Click();
    AppState& state = m_s.state; // the window may be gone once the editor's loop has run
    ModificaAltoparlante(m_s.drivers, static_cast<int16_t>(WayOfIndexText()));
    state.DialogCancelled = false;
}

// ---- Mouse over the schematic --------------------------------------------------------------

bool frmFiltro::SlotMouse(QObject* watched, QEvent* event)
{
    const auto found = m_slotOf.constFind(watched);
    if (found == m_slotOf.cend())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress)
        m_schematic.SlotMouseDown(*found, mouse->button(), mouse->globalPosition().toPoint());
    else if (event->type() == QEvent::MouseMove)
        m_schematic.SlotMouseMove(*found);
    return true;
}

bool frmFiltro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched == Holder()) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            Holder()->setMask(mask());
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (watched == imgCaption || watched == lblNomeFiltro || watched == lblNome) {
            m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
            return false;
        }
        if (!IsEnabledWidget(watched))
            return false; // a disabled control (a way switched off) takes no mouse
        if (SlotMouse(watched, event))
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            ButtonMouse(watched, event);
            return false;
        }
        return HoverElsewhere(watched);
    case QEvent::MouseButtonRelease:
        if (!IsEnabledWidget(watched))
            return false;
        ButtonMouse(watched, event);
        if (watched == picCell || watched == lblAggiorna || watched == lblNomeFiltro) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton
                && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
                Form_Click();
        }
        return false;
    default:
        return false;
    }
}

// The mouse leaving the slots for the schematic's background, the driver pictures, the type label
// or a wire piece puts the empty slots' pictures back; the frame button shows where the mouse is.
bool frmFiltro::HoverElsewhere(QObject* watched)
{
    if (watched == imgSpeakerButton)
        imgSpeakerButton->setPicture(m_s.shared.imgButtonMouseMove());
    else if (watched == picCell)
        imgSpeakerButton->setPicture(m_s.shared.imgButton());
    if (watched == imgSpeakerButton || watched == imgSpeaker1 || watched == picCell || watched == lblTipo) {
        m_schematic.AzzeraBordiHover();
        m_schematic.RipristinaCelleVuote();
        return watched == lblTipo; // the label's move is not the background's as well
    }
    if (std::find(imgCC.begin(), imgCC.end(), watched) != imgCC.end())
        m_schematic.RipristinaCelleVuote();
    return false;
}

void frmFiltro::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
