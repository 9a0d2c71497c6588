/*
 * Compares the windows on screen with what the layout mode calls for and turns each departure into
 * a line of text. WindowFaults first checks that the expected windows exist, then takes the named
 * list from WindowsOfTheMode and tests visibility, position, size and overlap, and last compares
 * the filter windows' colours with the response curves. It only reads the program's state, so it
 * can run after any step, once pending layout work has been handled.
 */
#include "journeys/WindowChecks.h"

#include "app/Program.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/common/TwipsScale.h"
#include "shell/LayoutGeometry.h"
#include "support/WindowPeer.h"
#include "widgets/QtColour.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>

#include <utility>
#include <vector>

namespace {

// Below this a window shows nothing useful: 300 twips, the least the layout gives the results.
constexpr int kLeastSide = 20;
// The share of a window that must not lie under the windows above it.
constexpr double kLeastUncovered = 0.2;

// The rectangles of a QRegion never overlap, so their areas add up without counting a pixel twice;
// an empty region gives 0.
long long AreaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// Gathers the windows that exist now, each with the name used in the fault lines. A missing filter
// or results window is simply left out, so the loop over this list can't notice it; the filter
// count is checked separately. WindowFaults also relies on the names beginning with "filter" for
// filter windows.
std::vector<std::pair<QString, QWidget*>> WindowsOfTheMode(Program& program)
{
    std::vector<std::pair<QString, QWidget*>> windows;
    for (int way = 0; way < WayCount; ++way)
        if (frmFiltro* filter = program.FilterWindows().FinestraFiltro(way))
            windows.emplace_back(QStringLiteral("filter window %1").arg(way), filter->Holder());
    if (QWidget* results = program.ResultsWindow().Holder())
        windows.emplace_back(QStringLiteral("results window"), results);
    SeparateGraphWindows& separate = program.ResultsWindow().SeparateWindows();
    // The graph windows are dereferenced without a null check, so this test must come first.
    if (separate.Loaded()) {
        windows.emplace_back(QStringLiteral("impedance window"), separate.Impedance()->Holder());
        windows.emplace_back(QStringLiteral("polar window"), separate.Polar()->Holder());
    }
    return windows;
}

} // namespace

QStringList WindowFaults(Program& program)
{
    QStringList faults;
    QMdiArea* area = program.MainWindow().mdiArea();
    // Grown by one pixel on every side, so a window may overstep the edge by one pixel without a
    // fault. The message below takes 2 off the width and height to print the real size of the
    // area.
    const QRect inside = area->viewport()->rect().adjusted(-1, -1, 1, 1);
    const QList<QMdiSubWindow*> stacking = area->subWindowList(QMdiArea::StackingOrder); // bottom first
    const int mode = program.Core().State.Environment(EnvLayout).ToInteger();
    if (program.FilterWindows().Count() != WayCount)
        faults << QStringLiteral("%1 filter windows").arg(program.FilterWindows().Count());
    // Fails both ways: separate windows missing in their own mode, or still loaded in another.
    if ((mode == ModoFinestreSeparate) != program.ResultsWindow().SeparateWindows().Loaded())
        faults << QStringLiteral("layout mode %1 with%2 separate graph windows")
                      .arg(mode)
                      .arg(program.ResultsWindow().SeparateWindows().Loaded() ? "" : "out");

    for (const auto& [name, window] : WindowsOfTheMode(program)) {
        const QRect place = window->geometry();
        // A hidden window gets this one fault; its geometry and cover say nothing useful, so the
        // other checks are skipped.
        if (!window->isVisible()) {
            faults << name + QStringLiteral(" hidden");
            continue;
        }
        if (!inside.contains(place))
            faults << name
                    + QStringLiteral(" at (%1,%2 %3x%4) outside the area %5x%6")
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(inside.width() - 2)
                          .arg(inside.height() - 2);
        // The larger of the two in each direction: a minimum size of 150x10 becomes 150x20.
        const QSize least = window->minimumSize().expandedTo(QSize(kLeastSide, kLeastSide));
        if (place.width() < least.width() || place.height() < least.height())
            faults << name + QStringLiteral(" is %1x%2").arg(place.width()).arg(place.height());
        // Starts from the whole window and cuts away the visible windows that follow it in the
        // stacking list, which are those above it. Subtracting regions handles covers that overlap
        // each other. A window not found in the list counts as fully uncovered.
        QRegion uncovered(place);
        const auto self = std::find(stacking.begin(), stacking.end(), window);
        if (self != stacking.end())
            for (auto above = self + 1; above != stacking.end(); ++above)
                if ((*above)->isVisible())
                    uncovered -= QRegion((*above)->geometry());
        // The divisor is at least 1, so a window without area gives a share of 0 and no division
        // by zero.
        const double shown = static_cast<double>(AreaOf(uncovered))
            / std::max(1LL, static_cast<long long>(place.width()) * place.height());
        // The separate-windows layout may close the filter column up to the windows' caption
        // strips on a low area, to give the polar window below it the room it needs.
        const QRect strip(place.topLeft(), QSize(place.width(), kTwips.RoundToPixelsY(FilterCaptionShown)));
        const bool closedUp = mode == ModoFinestreSeparate && name.startsWith(QStringLiteral("filter"));
        // For a closed-up filter window nothing of the strip may remain after taking away the
        // uncovered part, so the entire strip must show. Otherwise the share decides: a 200x100
        // window with 180x100 covered shows 0.1, less than 0.2, and is reported as 10%.
        if (closedUp ? !QRegion(strip).subtracted(uncovered).isEmpty() : shown < kLeastUncovered)
            faults << name + QStringLiteral(" under other windows (%1% shows)").arg(static_cast<int>(shown * 100));
    }

    for (int way = 0; way < WayCount; ++way) {
        frmFiltro* filter = program.FilterWindows().FinestraFiltro(way);
        if (!filter)
            continue;
        // The way's number doubles as the curve level, so the expected colour comes from the same
        // setting that the response graph uses.
        const QColor colour = ToQColor(
            program.Core().Engine().Graphs.Response.CurveColor(CurvaGrafico::Level(static_cast<int16_t>(way))));
        if (ControlsOf(*filter).picLeft->palette().color(QPalette::Window) != colour)
            faults << QStringLiteral("filter window %1 not in its way's colour").arg(way);
        if (ControlsOf(*filter).lblTipo->palette().color(QPalette::WindowText) != colour)
            faults << QStringLiteral("filter window %1's driver label not in its way's colour").arg(way);
    }
    return faults;
}
