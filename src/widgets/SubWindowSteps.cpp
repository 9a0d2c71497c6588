/*
 * Moves between the sub-windows of an MDI area on Ctrl+Tab and Ctrl+Shift+Tab. An application-wide
 * event filter recognises the key and calls Step, which asks the order callback for the current
 * contents, picks the neighbour of the present window and gives it activation and focus. No
 * position is stored between steps; it is worked out anew from focus and visibility.
 */
#include "widgets/SubWindowSteps.h"

#include "widgets/KeyboardLanding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// The area's window that holds the widget, or null.
QMdiSubWindow* AreaWindowOf(const QMdiArea& area, QWidget* widget)
{
    // Starts at the widget itself. A sub-window of another area is passed over and the climb goes
    // on, so nested areas work.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* window = qobject_cast<QMdiSubWindow*>(w); window && window->mdiArea() == &area)
            return window;
    return nullptr;
}

} // namespace

SubWindowSteps::SubWindowSteps(QMdiArea& area, std::function<std::vector<QWidget*>()> order)
    : QObject(&area),
      m_area(area),
      m_order(std::move(order))
{
    // Filtering on the application sees the key before the focused control can use it.
    qApp->installEventFilter(this);
}

std::vector<QMdiSubWindow*> SubWindowSteps::Shown() const
{
    std::vector<QMdiSubWindow*> shown;
    for (QWidget* content : m_order()) {
        QMdiSubWindow* window = content ? AreaWindowOf(m_area, content) : nullptr;
        // Two contents held by one sub-window count once; otherwise a step could land on the same
        // window again.
        if (window && window->isVisible() && std::find(shown.begin(), shown.end(), window) == shown.end())
            shown.push_back(window);
    }
    return shown;
}

bool SubWindowSteps::Step(int direction)
{
    const std::vector<QMdiSubWindow*> shown = Shown();
    if (shown.empty())
        return false;
    // Focus decides first; the area's active window serves only when focus lies outside its
    // sub-windows.
    QMdiSubWindow* current = AreaWindowOf(m_area, QApplication::focusWidget());
    if (!current)
        current = m_area.activeSubWindow();
    const auto at = std::find(shown.begin(), shown.end(), current);
    const auto count = static_cast<std::ptrdiff_t>(shown.size());
    std::ptrdiff_t next = 0;
    // Adding count keeps the remainder from going negative: from 0 back among 3 gives (0 - 1 + 3)
    // % 3 = 2.
    if (at != shown.end())
        next = ((at - shown.begin()) + (direction > 0 ? 1 : -1) + count) % count;
    else if (direction < 0)
        next = count - 1;
    QMdiSubWindow* window = shown[static_cast<std::size_t>(next)];
    m_area.setActiveSubWindow(window);
    // The keyboard moved the focus: every control, the toolkit's own included, draws its mark.
    m_area.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* control = KeyboardControlOf(*window))
        control->setFocus(Qt::OtherFocusReason);
    return true;
}

bool SubWindowSteps::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses also pass through non-widget objects such as the native window; skipping those
    // avoids a double step and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Shift is left out of the mask, so it may be held to go back, while Alt or Meta disqualifies
    // the key.
    const Qt::KeyboardModifiers held = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!tab || held != Qt::ControlModifier || static_cast<QWidget*>(watched)->window() != m_area.window()
        || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    const bool back = key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier);
    Step(back ? -1 : 1);
    // The key is consumed even when Step finds no window to go to.
    return true;
}
