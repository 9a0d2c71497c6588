/*
 * Compares what the windows show with what the current project stores, and gives back each
 * mismatch as a line of text; an empty list means no fault was found. ShownValueFaults takes the
 * stored values as the reference and hands them, with the windows that exist, to the window
 * checks, which pass number boxes through CheckBox. All of them append to one list, so a fault
 * does not stop the checks after it. OffScreenFaults stands apart: it looks at where windows lie,
 * not at their values.
 */
#include "journeys/ShownValueChecks.h"

#include "app/Program.h"
#include "base/DecimalsText.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "journeys/WindowChecks.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/MenuStripPanel.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

namespace {

// The box shows one of the texts the program writes for the value, and stands for the value.
void CheckBox(QStringList& faults, const QString& where, const NumberBox& box, float stored, const QStringList& written)
{
    // A box in the refused state is left out, so its text and value are not held against the
    // stored one.
    if (box.Refused())
        return;
    const std::optional<float> value = box.Value();
    // The text must match one of the written forms exactly, and the value must equal the stored
    // float with no tolerance. A box that shows a right text but stands for a slightly different
    // number is therefore a fault. The message prints nine significant digits, enough to tell any
    // two floats apart.
    if (!written.contains(box.ShownText()) || !value || *value != stored)
        faults << QStringLiteral("%1 shows '%2' (standing for %3) for %4, written '%5'")
                      .arg(where, box.ShownText(), value ? QString::number(*value, 'g', 9) : QStringLiteral("nothing"))
                      .arg(static_cast<double>(stored), 0, 'g', 9)
                      .arg(written.join(QStringLiteral("' or '")));
}

// A listening field shows its value by the box's rule (a refresh, Esc) or as a commit writes it.
QStringList ListeningTexts(const NumberBox& box, float value) { return {box.TextFor(value), ExactNumberText(value)}; }

// Distance and horizontal angle each have two boxes, and both must agree with the one stored
// value. The distance comes from loudspeaker 0 alone.
void CheckResultsWindow(QStringList& faults, frmGrafici& window, const Progetto& project)
{
    auto& c = ControlsOf(window);
    const float distance = project.Altoparlante(0).Geometria(GeoDistanza);
    const float vertical = project.Sistema.Valore(SisAngoloVerticale).ToSingle();
    const float horizontal = project.Sistema.Valore(SisAngoloOrizzontale).ToSingle();
    for (std::size_t i = 0; i < 2; ++i) {
        CheckBox(faults, QStringLiteral("listening distance box %1").arg(i), *c.txtDistanza_mic[i], distance,
                 ListeningTexts(*c.txtDistanza_mic[i], distance));
        CheckBox(faults, QStringLiteral("horizontal angle box %1").arg(i), *c.txtAngolo_Orizzontale_mic[i], horizontal,
                 ListeningTexts(*c.txtAngolo_Orizzontale_mic[i], horizontal));
    }
    CheckBox(faults, QStringLiteral("vertical angle box"), *c.txtAngolo_Verticale_mic, vertical,
             ListeningTexts(*c.txtAngolo_Verticale_mic, vertical));
    // The polar frequency has one text for its value on every road; a project without a valid one
    // shows none.
    const float reference = project.Generale(GenFrequenzaRiferimento).ToSingle();
    // This return also skips the reference level below, so a check that does not depend on the
    // frequency belongs above it.
    if (!TypedValueLimits::kPolarFrequency.Holds(reference))
        return;
    CheckBox(faults, QStringLiteral("polar frequency box"), *c.txtFVert, reference,
             {frmGrafici::PolarFrequencyText(reference)});
    // The diagram's reference level at that frequency, as the diagram holds it.
    const QString level = FormatDecimals(static_cast<double>(window.Graphs().VerticalPolar.Reference()), 2);
    // The comparison is between formatted texts, so a difference too small to change the text is
    // not reported.
    if (c.lblFRef->text() != level)
        faults << QStringLiteral("the polar reference level shows '%1' for %2").arg(c.lblFRef->text(), level);
}

void CheckFilterWindow(QStringList& faults, int way, frmFiltro& window, const DatiVia& via)
{
    auto& c = ControlsOf(window);
    // The null test comes first because the visibility test dereferences the box. In Qt a child of
    // a hidden window is not visible either, so a hidden filter window yields no faults.
    const auto cell = [&](const char* name, ValueBox* box, const CellaFiltro& stored, int position) {
        if (!box || !box->isVisible() || stored.Valore <= 0)
            return;
        // A cell's value has one text, loaded, read back or stepped.
        CheckBox(faults, QStringLiteral("filter %1 %2(%3)").arg(way).arg(QString::fromLatin1(name)).arg(position), *box,
                 stored.Valore, {ReadBackText(stored.Valore, stored.Tipo)});
    };
    // Positions start at 1 and index the control arrays directly, so slot 0 is never read. R runs
    // from 1 to 7, Z and Za from 1 to 6.
    for (int p = 1; p <= 7; ++p) {
        const auto i = static_cast<std::size_t>(p);
        cell("R", c.txtR[i], via.R(p), p);
        if (p < 7) {
            cell("Z", c.txtZ[i], via.Z(p), p);
            cell("Za", c.txtZa[i], via.Za(p), p);
        }
        // Zb is read at 2, 4 and 6 only.
        if (p % 2 == 0)
            cell("Zb", c.txtZb[i], via.Zb(p), p);
    }
}

} // namespace

QStringList ShownValueFaults(Program& program)
{
    QStringList faults;
    const AppState& state = program.Core().State;
    const Progetto& project = state.ProgettoCorrente;
    // Without an open project there is nothing to compare with, and the result is the same empty
    // list as for a faultless one.
    if (project.Aperto == RecordFalse)
        return faults;
    if (frmGrafici* results = program.ResultsWindow().Window())
        CheckResultsWindow(faults, *results, project);
    // The same zero-based index picks the window and its stored way, and appears in the messages.
    // Ways without a window are passed over.
    for (int way = 0; way < WayCount; ++way)
        if (frmFiltro* filter = program.FilterWindows().FinestraFiltro(way))
            CheckFilterWindow(faults, way, *filter, project.Via(way));
    const QString title = project.Generale(GenTitolo).ToText();
    if (program.Strip().ProjectName() != title)
        faults
            << QStringLiteral("the name plate shows '%1' for the title '%2'").arg(program.Strip().ProjectName(), title);
    return faults;
}

// Window placement is checked with or without a project; the faults from WindowFaults are added
// only when one is open. Those about stacking are recognised by their wording, so a change to that
// phrase in the messages must be made here too.
QStringList OffScreenFaults(Program& program)
{
    QStringList faults;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup)
            continue;
        const QScreen* screen = window->screen();
        // With no screen the area is an empty rectangle, which contains nothing, so the window is
        // reported against a size of 0x0.
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // The whole frame, title bar included, must lie within the window's own screen. On an area
        // 1920 wide starting at 0, a window at x 1900 and 100 wide is reported, even if a second
        // screen shows the rest.
        if (!area.contains(window->frameGeometry()))
            faults << QStringLiteral("%1 '%2' at (%3,%4 %5x%6) beyond the screen's %7x%8")
                          .arg(QString::fromUtf8(window->metaObject()->className()), window->objectName())
                          .arg(window->frameGeometry().x())
                          .arg(window->frameGeometry().y())
                          .arg(window->frameGeometry().width())
                          .arg(window->frameGeometry().height())
                          .arg(area.width())
                          .arg(area.height());
    }
    // Which window stands above which is the person's: a window they work in comes to the front.
    if (program.Core().State.ProgettoCorrente.Aperto != RecordFalse)
        for (const QString& fault : WindowFaults(program))
            if (!fault.contains(QLatin1String(" under other windows")))
                faults << fault;
    return faults;
}
