#pragma once
class QPixmap;

// What opening and saving a project ask of the windows that show it: the filter windows made
// afresh for the opened project, the results window's curves, listening position, titles and
// switches, the ways' colours on the filter windows, and the pictures the section choice shows.
// The open and save flows declare it; the windows above them implement it, so that the flows reach
// no window folder.
class ProjectWindows
{
public:
    virtual ~ProjectWindows() = default;

    // A fresh set of the three filter windows in place of the previous ones, the window-update
    // flag left set for the caller to clear once every window is reloaded.
    virtual void RebuildFilterWindows() = 0;
    // The results window's curves of every way and the listening position of the open project.
    virtual void ShowOpenedProject() = 0;
    // Each way's colour on its filter window, from the response graph's level curves.
    virtual void ColourWays() = 0;
    // The results window's graph titles, after the project's title changed.
    virtual void ShowGraphTitles() = 0;
    // The results window's curve-family switches from the project's flags.
    virtual void ShowGraphSwitches() = 0;
    // Brings up the results window.
    virtual void RaiseResults() = 0;
    // A ladder element's picture as the filter windows draw it (a cell kind, lying or standing).
    virtual const QPixmap& ElementPicture(int kind, bool horizontal) const = 0;
};
