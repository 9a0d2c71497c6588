#include "shell/modLayout.h"

#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/Progetto.h"
#include "graphs/common/TwipsScale.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/LayoutGeometry.h"
#include "shell/SubWindowFrame.h"
#include "widgets/ResumePaints.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <vector>

namespace {

TwipsRect TwipsOf(const QRect& g)
{
    return {kTwips.RoundToTwipsX(g.x()), kTwips.RoundToTwipsY(g.y()), kTwips.RoundToTwipsX(g.width()),
            kTwips.RoundToTwipsY(g.height())};
}

TwipsRect PlaceOf(const QWidget* widget) { return TwipsOf(widget->geometry()); }

TwipsSize SizeOf(const QWidget* widget)
{
    const TwipsRect place = PlaceOf(widget);
    return {place.width, place.height};
}

void MoveTo(QWidget* widget, int left, int top)
{
    widget->move(kTwips.RoundToPixelsX(left), kTwips.RoundToPixelsY(top));
}

void PlaceAt(QWidget* widget, const TwipsRect& r)
{
    widget->setGeometry(kTwips.RoundToPixelsX(r.left), kTwips.RoundToPixelsY(r.top), kTwips.RoundToPixelsX(r.width),
                        kTwips.RoundToPixelsY(r.height));
}

} // namespace

modLayout::modLayout(AppState& state, std::function<void()> yield) : m_state(state), m_yield(std::move(yield)) {}

void modLayout::Attach(LayoutWindows windows) { m_w = std::move(windows); }

// ---- Dispatcher ----------------------------------------------------------------------------

void modLayout::DisponiFinestre(int mode, bool fit)
{
    if (m_running) {
        m_pending = {mode, fit};
        return;
    }
    m_running = true;
    // The layout lets the event loop turn between its steps, so that windows are shown and sized
    // before the next step measures them; painting each of those half-placed states would only
    // flicker and cost frames. The main window paints once, when every window stands in place.
    const bool held = m_w.main && m_w.main->updatesEnabled();
    if (held)
        m_w.main->setUpdatesEnabled(false);
    Dispatch(mode, fit);
    while (m_pending) {
        const auto [next, nextFit] = *m_pending;
        m_pending.reset();
        Dispatch(next, nextFit);
    }
    if (held && m_w.main)
        ReleasePaintHold();
    m_running = false;
}

void modLayout::ReleasePaintHold() { ResumePaints(*m_w.main); }

void modLayout::Dispatch(int mode, bool fit)
{
    if (!m_w.main || m_state.AvvioInCorso || m_w.main->isMinimized())
        return;
    const int before = LayoutMode();
    switch (mode) {
    case ModoFinestreSeparate:
        LayoutFinestreSeparate();
        return;
    case ModoFiltriInFondo:
        LayoutFiltriInFondo(fit);
        return;
    case ModoFiltriASinistra:
    case ModoSchermoPiccolo:
        break;
    default:
        return;
    }
    const QWidget* results = ResultsHolder();
    const bool small = SmallScreen(kTwips.RoundToTwipsY(m_w.main->frameGeometry().height()), kTwips.TwipsPerPixelY,
                                   results && results->isMaximized());
    if (!small) {
        LayoutFiltriASinistra(fit);
        return;
    }
    LayoutSchermoPiccolo(fit);
    if (LayoutMode() != before && m_state.SchedaGraficoCorrente == 1)
        SelectTab(2);
}

// ---- Modes 3 and 5 -------------------------------------------------------------------------

void modLayout::LayoutFiltriASinistra(bool)
{
    const int previous = LayoutMode();
    if (!PlaceColumn(ModoFiltriASinistra))
        return;
    m_w.results->Window()->ArrangeTabs(frmGrafici::TabArrangement::TwoTabs);
    if (previous == ModoSchermoPiccolo) {
        SelectTab(TabFromThreeToTwo(m_state.SchedaGraficoCorrente));
        m_yield();
    }
    ShowFilters(true);
    m_yield();
    ResultsHolder()->show();
    m_yield();
}

void modLayout::LayoutSchermoPiccolo(bool)
{
    const int previous = LayoutMode();
    if (!PlaceColumn(ModoSchermoPiccolo))
        return;
    ResultsHolder()->raise();
    m_w.results->Window()->ArrangeTabs(frmGrafici::TabArrangement::ThreeTabs);
    if (previous == ModoSchermoPiccolo) {
        // The tab stays; only windows not shown yet (made anew, or at a start in this mode) show.
        ShowFilters(true);
        ResultsHolder()->show();
        return;
    }
    if (const std::optional<int> tab = TabFromTwoToThree(m_state.SchedaGraficoCorrente))
        SelectTab(*tab);
    ShowFilters(true);
    m_yield();
    ResultsHolder()->show();
}

bool modLayout::PlaceColumn(int mode)
{
    if (!m_w.main || LoadedWindowCount() == 2 || m_state.DialogoModaleAperto || !FilterLoaded(0)
        || !m_w.results->Window())
        return false;
    SetLayoutMode(mode);
    // Measured before the separate windows are taken down: the filter windows' height is the one
    // they had in the mode left.
    const FilterColumnPlaces places = ColumnPlaces(mode == ModoSchermoPiccolo);
    RipristinaFinestreGrafici();
    MoveToColumn(places);
    return true;
}

FilterColumnPlaces modLayout::ColumnPlaces(bool resultsRightAligned) const
{
    const QWidget* first = FilterHolder(0);
    return FilterColumnGeometry(Client(), first ? SizeOf(first) : TwipsSize{}, resultsRightAligned);
}

void modLayout::MoveToColumn(const FilterColumnPlaces& places)
{
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            MoveTo(holder, 60, places.filterTops[static_cast<std::size_t>(way)]);
    QWidget* results = ResultsHolder();
    if (results && !results->isMinimized() && !results->isMaximized())
        PlaceAt(results, places.results);
    m_placed = true;
}

// ---- Mode 4 --------------------------------------------------------------------------------

void modLayout::LayoutFiltriInFondo(bool fit)
{
    if (!m_w.main || LoadedWindowCount() == 1 || m_state.DialogoModaleAperto || !m_w.results->Window())
        return;
    SetLayoutMode(ModoFiltriInFondo);
    m_placed = true;
    // Windows made anew (a project opened, the crossover designed again, a start in this mode)
    // are hidden until a layout shows them: they join the row, and the fit measures them.
    ShowFilters(true);
    // Only a window in its normal state has a place of its own to change.
    if (fit && m_w.main->windowState() == Qt::WindowNoState) {
        std::vector<TwipsSize> row;
        for (const QWidget* holder : VisibleFilterHolders())
            row.push_back(SizeOf(holder));
        const QRect frame = m_w.main->frameGeometry();
        const TwipsRect outer{kTwips.RoundToTwipsX(frame.x()), kTwips.RoundToTwipsY(frame.y()),
                              kTwips.RoundToTwipsX(frame.width()), kTwips.RoundToTwipsY(frame.height())};
        const TwipsRect fitted = FitMainWindowToRow(outer, Client(), row, m_w.screen ? m_w.screen() : TwipsSize{});
        const QSize frameExtra = frame.size() - m_w.main->size();
        m_w.main->move(kTwips.RoundToPixelsX(fitted.left), kTwips.RoundToPixelsY(fitted.top));
        m_w.main->resize(kTwips.RoundToPixelsX(fitted.width) - frameExtra.width(),
                         kTwips.RoundToPixelsY(fitted.height) - frameExtra.height());
    }
    RipristinaFinestreGrafici();
    const std::vector<QWidget*> holders = VisibleFilterHolders();
    std::vector<TwipsSize> row;
    for (const QWidget* holder : holders)
        row.push_back(SizeOf(holder));
    const FilterRowPlaces places = FilterRowGeometry(Client(), row);
    for (std::size_t k = 0; k < holders.size(); ++k) {
        MoveTo(holders[k], places.filters[k].left, places.filters[k].top);
        holders[k]->show();
    }
    if (!m_w.main->isMinimized())
        PlaceAt(ResultsHolder(), places.results);
    ResultsHolder()->show();
    m_w.results->Window()->ArrangeTabs(frmGrafici::TabArrangement::TwoTabs);
}

// ---- Mode 2 and back -----------------------------------------------------------------------

void modLayout::LayoutFinestreSeparate()
{
    if (!m_w.main)
        return;
    if (m_separate) {
        // Filter windows made anew while the mode is installed (a project was opened, the
        // crossover designed again) take the place of the ones they replace; the windows follow
        // the area's size.
        FitNewFiltersToSeparateMode();
        ShowFilters(true);
        FollowAreaSize();
        return;
    }
    frmGrafici* results = m_w.results->Window();
    if (!results)
        return;
    // The mode splits the places of the column: the results window's beside it, the polar
    // window's below it. Installed first thing at a start nothing has placed the windows yet,
    // and the row along the bottom has no such places (split, it would put the filter windows
    // under the graph windows): the windows take the column's places first.
    if (!m_placed || LayoutMode() == ModoFiltriInFondo)
        MoveToColumn(ColumnPlaces(false));
    m_separate = true;
    SetLayoutMode(ModoFinestreSeparate);
    ResultsHolder()->hide();
    ShowFilters(false);
    m_yield();

    SetSubWindowFrame(ResultsHolder(), SubWindowFrame::Resizable);
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            SetSubWindowFrame(holder, SubWindowFrame::FixedDialog);

    SeparateGraphWindows& separate = m_w.results->SeparateWindows();
    separate.Load(*results, m_w.area);
    for (SeparateGraphWindow* window :
         {static_cast<SeparateGraphWindow*>(separate.Impedance()), static_cast<SeparateGraphWindow*>(separate.Polar())})
        SetSubWindowFrame(window->Holder(), SubWindowFrame::Resizable);
    results->ArrangeTabs(frmGrafici::TabArrangement::SeparateWindows);

    SplitColumnPlaces(PlaceOf(ResultsHolder()));
    RememberFreePlaces();

    m_yield();
    ShowFilters(true);
    m_yield();
    ResultsHolder()->show();
    separate.Impedance()->Holder()->show();
    separate.Polar()->Holder()->show();
    if (m_w.separateChanged)
        m_w.separateChanged(true);
}

void modLayout::SplitColumnPlaces(const TwipsRect& resultsPlace)
{
    SeparateGraphWindows& separate = m_w.results->SeparateWindows();
    MakeRoomForPolarWindow();
    const SeparateWindowPlaces places = SeparateWindowsGeometry(
        resultsPlace, FilterHolder(2) ? PlaceOf(FilterHolder(2)) : TwipsRect{}, Client().height);
    PlaceAt(ResultsHolder(), places.results);
    PlaceAt(separate.Impedance()->Holder(), places.impedance);
    if (FilterHolder(2))
        PlaceAt(separate.Polar()->Holder(), places.polar);
}

std::vector<std::pair<QWidget*, bool>> modLayout::FreelyPlacedWindows() const
{
    std::vector<std::pair<QWidget*, bool>> windows;
    if (QWidget* results = ResultsHolder())
        windows.emplace_back(results, true);
    if (m_w.results && m_w.results->SeparateWindows().Loaded()) {
        windows.emplace_back(m_w.results->SeparateWindows().Impedance()->Holder(), true);
        windows.emplace_back(m_w.results->SeparateWindows().Polar()->Holder(), true);
    }
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            windows.emplace_back(holder, false);
    return windows;
}

void modLayout::RememberFreePlaces()
{
    m_freePlaces.clear();
    for (const auto& [window, resizable] : FreelyPlacedWindows())
        m_freePlaces.push_back({window, window->geometry(), window->geometry()});
}

void modLayout::FollowAreaSize()
{
    // A window whose place is not the one the layout last gave it was moved or sized by the
    // person, or is new: that place is its own from now on.
    std::erase_if(m_freePlaces, [](const FreePlace& p) { return p.window.isNull(); });
    const std::vector<std::pair<QWidget*, bool>> windows = FreelyPlacedWindows();
    for (const auto& [window, resizable] : windows) {
        const auto known = std::find_if(m_freePlaces.begin(), m_freePlaces.end(),
                                        [w = window](const FreePlace& p) { return p.window == w; });
        if (known == m_freePlaces.end())
            m_freePlaces.push_back({window, window->geometry(), window->geometry()});
        else if (known->shown != window->geometry())
            known->home = known->shown = window->geometry();
    }
    // Where the area holds every window at its own place, each stands there: so a shrink and a
    // grow back bring every window back where it was. Where it does not, the windows are
    // arranged afresh for the area, as the mode arranges them when it is installed, so that
    // none is cut off or lies over another.
    const TwipsSize client = Client();
    const bool homesFit = std::all_of(windows.begin(), windows.end(), [&](const std::pair<QWidget*, bool>& w) {
        const auto p = std::find_if(m_freePlaces.begin(), m_freePlaces.end(),
                                    [&w](const FreePlace& place) { return place.window == w.first; });
        const TwipsRect home = TwipsOf(p->home);
        return KeepInsideArea(home, client, w.second) == home;
    });
    if (homesFit) {
        for (FreePlace& p : m_freePlaces)
            if (p.window->geometry() != p.home)
                p.window->setGeometry(p.home);
    } else {
        const FilterColumnPlaces column = ColumnPlaces(false);
        for (int way = 0; way < WayCount; ++way)
            if (QWidget* holder = FilterHolder(way))
                MoveTo(holder, 60, column.filterTops[static_cast<std::size_t>(way)]);
        SplitColumnPlaces(column.results);
        KeepSeparateWindowsInside();
    }
    for (FreePlace& p : m_freePlaces)
        p.shown = p.window->geometry();
}

void modLayout::FitNewFiltersToSeparateMode()
{
    const QWidget* first = FilterHolder(0);
    const TwipsSize column = first ? SizeOf(first) : TwipsSize{};
    const std::array<int, 3> tops = FilterTopsAbovePolarWindow(Client(), column, PolarWindowHeight(Client(), column));
    for (int way = 0; way < WayCount; ++way) {
        QWidget* holder = FilterHolder(way);
        if (!holder || FrameOf(holder) == SubWindowFrame::FixedDialog)
            continue;
        SetSubWindowFrame(holder, SubWindowFrame::FixedDialog);
        MoveTo(holder, 60, tops[static_cast<std::size_t>(way)]);
    }
}

void modLayout::KeepSeparateWindowsInside()
{
    const TwipsSize client = Client();
    const auto keep = [&client](QWidget* holder, bool resizable) {
        if (!holder)
            return;
        const TwipsRect place = PlaceOf(holder);
        if (const TwipsRect inside = KeepInsideArea(place, client, resizable); inside != place)
            PlaceAt(holder, inside);
    };
    SeparateGraphWindows& separate = m_w.results->SeparateWindows();
    keep(ResultsHolder(), true);
    if (separate.Loaded()) {
        keep(separate.Impedance()->Holder(), true);
        keep(separate.Polar()->Holder(), true);
    }
    for (int way = 0; way < WayCount; ++way)
        keep(FilterHolder(way), false);
}

void modLayout::MakeRoomForPolarWindow()
{
    const QWidget* first = FilterHolder(0);
    const QWidget* low = FilterHolder(2);
    if (!first || !low)
        return;
    const int polarHeight = PolarWindowHeight(Client(), SizeOf(first));
    if (RoomForPolarWindow(Client(), PlaceOf(low), polarHeight))
        return;
    const std::array<int, 3> tops = FilterTopsAbovePolarWindow(Client(), SizeOf(first), polarHeight);
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            MoveTo(holder, PlaceOf(holder).left, tops[static_cast<std::size_t>(way)]);
}

void modLayout::RipristinaFinestreGrafici()
{
    if (!m_separate)
        return;
    m_separate = false;
    m_freePlaces.clear();
    SeparateGraphWindows& separate = m_w.results->SeparateWindows();
    ResultsHolder()->hide();
    if (separate.Loaded()) {
        separate.Impedance()->Holder()->hide();
        separate.Polar()->Holder()->hide();
    }
    ShowFilters(false);
    m_yield();

    SetSubWindowFrame(ResultsHolder(), SubWindowFrame::FixedSingle);
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            SetSubWindowFrame(holder, SubWindowFrame::FixedSingle);
    // The graphs go back to their holders in the results window, and the windows are closed; the
    // mode that follows arranges the results window's tabs again.
    separate.Unload();
    m_yield();
    ShowFilters(true);
    m_yield();
    if (m_w.separateChanged)
        m_w.separateChanged(false);
}

// ---- Stacking ------------------------------------------------------------------------------

void modLayout::OrdinaFinestreFiltro()
{
    if (!m_w.filters)
        return;
    const auto raise = [this](std::initializer_list<int> ways) {
        for (const int way : ways)
            if (QWidget* holder = FilterHolder(way))
                holder->raise();
    };
    switch (LayoutMode()) {
    case ModoFiltriInFondo: {
        const QWidget* active = m_w.area ? m_w.area->activeSubWindow() : nullptr;
        if (active && active == FilterHolder(0))
            raise({2, 1, 0});
        else if (active && active == FilterHolder(2))
            raise({0, 1, 2});
        break;
    }
    case ModoFiltriASinistra:
        raise({0, 1, 2});
        break;
    case ModoSchermoPiccolo: {
        const int active = m_state.FinestraFiltroAttiva;
        const std::array<int, 3> order = active == 2 ? std::array<int, 3>{2, 1, 0} : std::array<int, 3>{0, 1, 2};
        for (const int way : order) {
            QWidget* holder = FilterHolder(way);
            if (!holder || way == active)
                continue;
            holder->lower();
            m_yield();
        }
        if (QWidget* results = ResultsHolder())
            results->raise();
        m_yield();
        break;
    }
    default:
        break;
    }
}

int16_t modLayout::ContaFinestreFiltro() const { return static_cast<int16_t>(VisibleFilterHolders().size()); }

// ---- Helpers -------------------------------------------------------------------------------

int modLayout::LoadedWindowCount() const
{
    int count = 1; // the main window
    if (m_w.results && m_w.results->Loaded())
        ++count;
    if (m_w.results && m_w.results->SeparateWindows().Loaded())
        count += 2;
    if (m_w.filters)
        count += m_w.filters->Count();
    return count;
}

bool modLayout::FilterLoaded(int way) const { return FilterHolder(way) != nullptr; }

QWidget* modLayout::FilterHolder(int way) const
{
    frmFiltro* window = m_w.filters ? m_w.filters->FinestraFiltro(way) : nullptr;
    return window ? window->Holder() : nullptr;
}

QWidget* modLayout::ResultsHolder() const { return m_w.results ? m_w.results->Holder() : nullptr; }

void modLayout::ShowFilters(bool shown)
{
    for (int way = 0; way < WayCount; ++way)
        if (QWidget* holder = FilterHolder(way))
            holder->setVisible(shown);
}

std::vector<QWidget*> modLayout::VisibleFilterHolders() const
{
    std::vector<QWidget*> holders;
    if (!m_w.area) {
        for (int way = 0; way < WayCount; ++way)
            if (QWidget* holder = FilterHolder(way); holder && !holder->isHidden())
                holders.push_back(holder);
        return holders;
    }
    for (QMdiSubWindow* sub : m_w.area->subWindowList(QMdiArea::CreationOrder))
        for (int way = 0; way < WayCount; ++way)
            if (sub == FilterHolder(way) && !sub->isHidden())
                holders.push_back(sub);
    return holders;
}

void modLayout::SetLayoutMode(int mode) { m_state.Environment(EnvLayout) = Variant::Integer32(mode); }

int modLayout::LayoutMode() const { return m_state.Environment(EnvLayout).ToInteger(); }

void modLayout::SelectTab(int tab)
{
    if (frmGrafici* results = m_w.results->Window())
        results->imgTab_Click(tab);
}

TwipsSize modLayout::Client() const
{
    // A main window that is not shown yet has not laid its area out since it was last sized (the
    // start-up lays the windows out just before it shows the main window): lay it out now, so that
    // the area is measured at the size it will show.
    if (QLayout* frame = m_w.main->layout(); frame && !m_w.main->isVisible()) {
        frame->invalidate();
        frame->activate();
    }
    // The area shows no scroll bars: its inside is all client area.
    const QSize size = m_w.area ? m_w.area->contentsRect().size() : m_w.main->centralWidget()->size();
    return {kTwips.RoundToTwipsX(size.width()), kTwips.RoundToTwipsY(size.height())};
}
