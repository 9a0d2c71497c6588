#include "editors/crossover/frmFiltro.h"

#include "base/NumberText.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowColours.h"
#include "editors/crossover/FilterWindowNeighbours.h"
#include "editors/crossover/LadderCellText.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "widgets/KeyCaption.h"
#include "widgets/KeyPreview.h"
#include "widgets/KeyboardLanding.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/ShapeForm.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/WindowsRefresh.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>

namespace {

const QColor kOutlineLine(100, 100, 100);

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

// A window going away confirms nothing: the keyboard leaves its box while the window still hears
// it, before the toolkit takes it from a box whose window is half gone.
frmFiltro::~frmFiltro()
{
    m_typedPending = false;
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

// ---- Load ----------------------------------------------------------------------------------

void frmFiltro::Form_Load()
{
    setAutoFillBackground(false);
    BuildControls(this, *this, m_s, m_frame);
    ConnectControls();
    // Where the keyboard lands when the program brings the window forward (a start, Ctrl+Tab): the
    // update image, whose Space or Enter commits what was typed and, with nothing typed, changes
    // nothing; with the way off, the driver's picture, whose Space opens the driver editor. The
    // way's switch comes after the update image in Tab order, so that the window's first stop,
    // where the toolkit puts the focus of a window it activates, is that landing too (the update
    // image's caption, built before it, comes after them).
    SetKeyboardLandings(*this, {imgOk, imgSpeaker1});
    LeadTabOrder(*this, {imgOk, chkWayEnabled});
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

    // A slot picture's mouse goes to the schematic editor with its slot (SlotMouse). A slot that
    // offers commands is a stop of the keyboard too, whose keys ask for the same menu.
    for (const LadderSlot& slot : LadderSlots()) {
        const SlotRef ref{slot.cells, slot.position};
        ImageControl* image = SlotImage(slot.cells, slot.position);
        m_slotOf.insert(image, ref);
        if (!SchematicEditor::HasPopup(ref))
            continue;
        image->TakeMenuKeys();
        connect(image, &ImageControl::menuKeyPressed, this, [this, ref] { m_schematic.SlotMenuKey(ref); });
    }
    for (const WirePiece& piece : WirePieces())
        connect(imgCC[piece.position], &ImageControl::clicked, this, [this] { Form_Click(); });
    connect(imgPinPlus, &ImageControl::clicked, this, [this] { Form_Click(); });
    connect(lblAggiorna, &KeyCaption::keyClicked, this, [this] { Form_Click(); });
    connect(imgSpeakerButton, &ImageControl::clicked, this, [this] { DriverPicture_Click(); });
    connect(imgSpeaker1, &ImageControl::clicked, this, [this] { DriverPicture_Click(); });
    connect(imgPolarità, &ImageControl::clicked, this, [this] { imgPolarità_Click(); });
}

// ---- Commit --------------------------------------------------------------------------------

void frmFiltro::imgOk_Click() { Commit(false); }

void frmFiltro::Commit(bool waySwitch, bool bringForward)
{
    if (m_s.state.BusyPointer)
        return;
    if (bringForward)
        Form_Click();
    if (txtIndex.text().isEmpty())
        return;
    const int w = WayOfIndexText();
    const bool accepted = TypedValuesAccepted(bringForward);
    if (!accepted && !waySwitch)
        return;
    m_neighbours.ShowUpdateImages();
    // The way's curves follow the switch before the graphs redraw: a way switched off is not
    // drawn by the redraw whose sums leave it out (switching the flags changes no sum, which takes
    // a way only while it is active as well).
    if (waySwitch)
        SwitchWayCurves(m_s.engine, static_cast<int16_t>(w), chkWayEnabled->isChecked());
    if (accepted) {
        AggiornaFiltro();
    } else {
        // The way's switch is not a value of the boxes: while one of them holds a refused value,
        // the switch writes the way's flag alone, the boxes stay as they are, marked, and the way
        // is computed as the switch shows it.
        m_s.state.ProgettoCorrente.Via(m_formIndex).Attiva = RecordBoolean(chkWayEnabled->isChecked());
        RecomputeWay();
    }
    SwitchWayCurvesAndTakeSnapshot(m_s.engine, static_cast<int16_t>(w), chkWayEnabled->isChecked());
}

void frmFiltro::AggiornaFiltro()
{
    m_typedPending = false;
    SalvaSchema(m_formIndex);
    RecomputeWay();
}

void frmFiltro::RecomputeWay()
{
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
        // A value nobody touched is taken as it is; a refused text is not taken and stays, marked.
        const std::optional<float> v = txtR[p]->Value();
        if (!v) {
            txtR[p]->SetRefused(true);
            continue;
        }
        via.R(p).Valore = *v;
        txtR[p]->ShowValue(ReadBackText(via.R(p).Valore, CellResistor), via.R(p).Valore);
    }
    for (int16_t p = 1; p <= 6; ++p) {
        LeggiCella(p, via.Z(p), imgZ[p], txtZ[p]);
        LeggiCella(p, via.Za(p), imgZa[p], txtZa[p]);
        if (p % 2 == 0)
            LeggiCella(p, via.Zb(p), imgZb[p], txtZb[p]);
    }
}

void frmFiltro::LeggiCella(int16_t position, CellaFiltro& cell, ImageControl* image, ValueBox* box)
{
    const std::optional<int32_t> kind = TagKind(image->Tag);
    if (kind)
        cell.Tipo = *kind;
    if (kind == CellOpen || kind == CellShort) {
        cell.Valore = 0;
        return;
    }
    // A value nobody touched is taken as it is, not as its rounded text; a refused text is not
    // taken and stays in the box, marked.
    std::optional<float> v = box->Value();
    if (!v) {
        box->SetRefused(true);
        return;
    }
    if (kind && *v == 0 && position >= 1 && position <= 7)
        v = NeutralCellValue(*kind, position);
    cell.Valore = *v;
    if (kind)
        box->ShowValue(ReadBackText(cell.Valore, *kind), cell.Valore);
}

// Every element box read by the commit holds a value it accepts; those that do not show the
// invalid look, and the first of them takes the focus. A commit, a step or a slot's command then
// writes nothing, so the project never takes part of a window that holds a refused value. A slot's
// delete command leaves its own box aside: its text goes with the component, and no value is read
// from it.
bool frmFiltro::TypedValuesAccepted(bool focusFirstRefused, const ValueBox* aside)
{
    ValueBox* first = nullptr;
    const auto check = [&](ImageControl* image, ValueBox* box, bool resistorBox) {
        if (box == aside)
            return;
        const std::optional<int32_t> kind = TagKind(image->Tag);
        const bool element = resistorBox ? kind == CellResistor : kind && *kind != CellOpen && *kind != CellShort;
        const bool refused = element && !box->Value();
        box->SetRefused(refused);
        if (refused && !first)
            first = box;
    };
    for (int16_t p = 1; p <= 7; ++p)
        check(imgR[p], txtR[p], true);
    for (int16_t p = 1; p <= 6; ++p) {
        check(imgZ[p], txtZ[p], false);
        check(imgZa[p], txtZa[p], false);
        if (p % 2 == 0)
            check(imgZb[p], txtZb[p], false);
    }
    if (first && focusFirstRefused)
        MarkRefusedEntry(first);
    return !first;
}

void frmFiltro::chkWayEnabled_Click()
{
    if (!SchemaInCaricamento)
        Form_Click();
    AbilitaSchema(chkWayEnabled->isChecked() ? 1 : 0);
    mnuFiltroAbilita->setChecked(chkWayEnabled->isChecked());
    if (!m_s.state.AggiornamentoInCorso)
        Commit(true);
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

// The project as last confirmed, in this window or in any other (each confirmation takes the
// snapshot), comes back with every window and curve: what was typed into the boxes, stepped or
// changed through a slot's popup since then goes, and nothing else. The commit then takes it as the
// new snapshot, and the graphs keep no trace of the abandoned values.
void frmFiltro::ValueBoxRestore()
{
    RipristinaProgetto(m_s.engine, m_s.state.CopiaProgetto);
    m_s.refresh.ShowRestoredProject();
    imgOk_Click();
    AzzeraMemoriaGrafici(m_s.engine.Graphs);
}

void frmFiltro::ValueBoxTyped() { m_typedPending = true; }

// A value typed and not yet confirmed is confirmed when the window loses the keyboard to another
// window, a dialog or the program's end, as Enter would (a refused one stays, marked): the design
// never keeps a value the window shows and the graphs do not. A popup (the slot's menu, a menu of
// the menu bar) gives the keyboard back, and a window going out of sight is being replaced.
void frmFiltro::ValueBoxLeft(Qt::FocusReason reason)
{
    if (!m_typedPending || reason == Qt::PopupFocusReason || !isVisible())
        return;
    const QWidget* now = QApplication::focusWidget();
    if (now && (now == this || isAncestorOf(now)))
        return;
    Commit(false, false);
}

// A step changes the project without a snapshot: the results window's Undo goes back past it. The
// box took no step while another held a refused text (ValueBoxMayStep).
void frmFiltro::ValueBoxStepped()
{
    m_neighbours.AbilitaUndo();
    AggiornaFiltro();
}

void frmFiltro::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
