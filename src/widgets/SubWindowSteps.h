#pragma once
#include <QObject>

#include <functional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Ctrl+Tab and Ctrl+Shift+Tab step the keyboard through the windows of a multiple-document area
// in one fixed order, one window a press, wherever the focus rests in the area's window (a control,
// a window's frame, the menu bar). Qt's own stepping follows the order the windows were last
// active in, so a quick press only goes back and forth between the last two, and from outside the
// windows it goes nowhere. The window stepped to becomes active and its keyboard goes to the
// control a stray key changes no value in (KeyboardControlOf). Installed on the application, so
// that it sees the key before the area does.
class SubWindowSteps : public QObject
{
public:
    // `order` gives the windows' contents in the order the keys go through them; a null one, a
    // hidden one and one outside the area are passed over.
    SubWindowSteps(QMdiArea& area, std::function<std::vector<QWidget*>()> order);

    // One window on (1) or back (-1) from the window that holds the focus, else from the active
    // window, else from before the first (after the last, going back). False: no window to go to.
    bool Step(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QMdiSubWindow*> Shown() const;

    QMdiArea& m_area;
    std::function<std::vector<QWidget*>()> m_order;
};
