#pragma once
#include "editors/crossover/FilterWindowOrder.h"
#include "results/ResultsGeometry.h"
#include "shell/LayoutGeometry.h"
#include "shell/StartupCollaborators.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class FilterWindowSet;
class QMainWindow;
class QMdiArea;
class QWidget;
class ResultsWindowOnDemand;
class frmGrafici;
struct AppState;

// The windows the layout arranges: the main window with its area, the filter windows, the
// results window (which owns the separate graph windows), and the screen's size in twips.
struct LayoutWindows
{
    QMainWindow* main = nullptr;
    QMdiArea* area = nullptr;
    FilterWindowSet* filters = nullptr;
    ResultsWindowOnDemand* results = nullptr;
    std::function<TwipsSize()> screen;
    // Told when the separate graph windows are installed (true) or taken down (false), so that
    // the View menu's toggle shows the mode there is and can always leave it.
    std::function<void(bool separate)> separateChanged;
};

// The arrangement of the main window's children by the layout mode: 2 the impedance and polar
// graphs in windows of their own beside freely placed filter windows, 3 the filter windows in a
// column at the left and the results window with two tabs at the right, 4 the results window at
// the top and the filter windows in a row along the bottom, 5 as 3 with three tabs, taken instead
// of 3 while the main window is less than 600 pixels high. Each mode writes itself into EnvLayout.
// It also keeps the filter windows' stacking when one is clicked.
class modLayout : public WindowLayout, public FilterWindowOrder
{
public:
    // yield: one turn of the event loop, where the arrangement lets other handlers run.
    modLayout(AppState& state, std::function<void()> yield);

    // Until the windows are attached nothing is arranged.
    void Attach(LayoutWindows windows);

    // The dispatcher. A layout asked for while one runs (its yields let resizes in) follows it,
    // once, with the last mode asked for.
    void DisponiFinestre(int mode, bool fit) override;
    void OrdinaFinestreFiltro() override;

    void LayoutFinestreSeparate();
    void LayoutFiltriASinistra(bool fit);
    void LayoutFiltriInFondo(bool fit);
    void LayoutSchermoPiccolo(bool fit);
    void RipristinaFinestreGrafici();
    int16_t ContaFinestreFiltro() const;

    // True while the impedance and polar graphs live in their own windows.
    bool FinestreGraficiSeparate() const { return m_separate; }

private:
    void Dispatch(int mode, bool fit);
    // Turns the main window's paints on again after a layout and has it paint once.
    void ReleasePaintHold();
    // Modes 3 and 5, which differ in the results window's place and its tabs.
    bool PlaceColumn(int mode);
    // The places of the column at the left, the results window beside it or right-aligned.
    FilterColumnPlaces ColumnPlaces(bool resultsRightAligned) const;
    // Moves the filter windows there are and the results window to those places.
    void MoveToColumn(const FilterColumnPlaces& places);
    // Gives filter windows made anew while the separate graph windows are installed the frame and
    // the place in the column that the windows they replace had.
    void FitNewFiltersToSeparateMode();
    // Closes the filter column up where the polar window would get less than the height it takes
    // below it; elsewhere the separate-windows layout leaves the filter windows where they are.
    void MakeRoomForPolarWindow();
    // Places the graph windows by the column of filter windows: the results window's place split
    // between it and the impedance window, the polar window below the column (closed up where
    // needed to make room for it).
    void SplitColumnPlaces(const TwipsRect& resultsPlace);
    // The windows of the separate-windows layout, each with whether the person may size it.
    std::vector<std::pair<QWidget*, bool>> FreelyPlacedWindows() const;
    // Notes the places the layout has just given the windows as their own.
    void RememberFreePlaces();
    // A resize while the separate windows are installed: the windows stand at their own places
    // where the area holds them all, else they are arranged afresh for the area.
    void FollowAreaSize();
    // Moves the freely placed windows back inside an area that no longer holds them whole, and
    // makes the resizable ones smaller where they are larger than it, so that each stays in reach.
    void KeepSeparateWindowsInside();
    int LoadedWindowCount() const;
    bool FilterLoaded(int way) const;
    QWidget* FilterHolder(int way) const;
    QWidget* ResultsHolder() const;
    void ShowFilters(bool shown);
    // The filter windows' holders that are shown, in the order they were created.
    std::vector<QWidget*> VisibleFilterHolders() const;
    void SetLayoutMode(int mode);
    int LayoutMode() const;
    void SelectTab(int tab);
    TwipsSize Client() const;

    AppState& m_state;
    std::function<void()> m_yield;
    LayoutWindows m_w;
    bool m_placed = false; // the windows have been arranged at least once
    bool m_separate = false;
    bool m_running = false;
    std::optional<std::pair<int, bool>> m_pending;
    // Each freely placed window's own place (the layout's or the person's) and the place the
    // layout last showed it at, in pixels of the area.
    struct FreePlace
    {
        QPointer<QWidget> window;
        QRect home;
        QRect shown;
    };
    std::vector<FreePlace> m_freePlaces;
};
