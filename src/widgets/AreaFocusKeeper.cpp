#include "widgets/AreaFocusKeeper.h"

#include "widgets/KeyboardLanding.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

bool Takes(const QWidget* control, Qt::FocusPolicy policy)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & policy) == policy;
}

constexpr int kBusyRetryMilliseconds = 10;

// The text box the focus was handed to shows its text unselected, whatever selecting its focus
// did: a stray key then adds to the text instead of replacing it, and nothing is committed.
void LeaveUnselected(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->deselect();
        line->end(false);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        if (QLineEdit* line = spin->findChild<QLineEdit*>()) {
            line->deselect();
            line->end(false);
        }
    }
}

} // namespace

bool IsTextBox(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control)
        || qobject_cast<const QTextEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control);
}

QWidget* KeyboardControlOf(QMdiSubWindow& window)
{
    QWidget* content = window.widget();
    if (!content || !window.isVisible())
        return nullptr;
    if (QWidget* landing = KeyboardLandingOf(*content))
        return landing;
    if (QWidget* remembered = content->focusWidget();
        remembered && content->isAncestorOf(remembered) && Takes(remembered, Qt::ClickFocus) && !IsTextBox(remembered))
        return remembered;
    QWidget* firstTextBox = nullptr;
    for (const Qt::FocusPolicy policy : {Qt::TabFocus, Qt::ClickFocus})
        for (QWidget* control = content->nextInFocusChain(); control && control != content;
             control = control->nextInFocusChain()) {
            if (!content->isAncestorOf(control) || !Takes(control, policy))
                continue;
            if (!IsTextBox(control))
                return control;
            if (!firstTextBox)
                firstTextBox = control;
        }
    return firstTextBox;
}

AreaFocusKeeper::AreaFocusKeeper(QMdiArea& area) : QObject(&area), m_area(area), m_viewport(area.viewport())
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The focus moved on from a control where the hide left it (the user's key, a command
        // putting it in a box): that move was chosen, and the hide no longer tells where the focus
        // came from. Qt's own steps after a hide pass through the window's frame, which are not.
        if (old && old != m_hiddenHolder && !Stranded(old))
            m_focusHidden = false;
        if (old && old == m_landedOn)
            m_landedOn = nullptr;
        if (Stranded(now)) {
            Queue();
        } else if (now && old && !old->isVisible() && IsTextBox(now) && now->window() == m_area.window()
                   && old->window() == m_area.window()) {
            // Qt hands the focus of a control that hides to the next one in Tab order, as if the
            // user had pressed Tab: a landing, not the user's choice.
            m_landedOn = now;
            Queue();
        }
    });
    connect(&m_area, &QMdiArea::subWindowActivated, this, [this] { Queue(); });
    qApp->installEventFilter(this);
}

bool AreaFocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        // The control that holds the focus hides, or a window around it: Qt may leave the focus
        // on it, where no key reaches a control.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == m_area.window()
            && (focus == watched || static_cast<QWidget*>(watched)->isAncestorOf(focus))) {
            m_focusHidden = true;
            m_hiddenHolder = focus;
            Queue();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    QWidget* window = m_area.window();
    QWindow* handle = window->windowHandle();
    if (watched != handle || QGuiApplication::focusWindow() == handle || QApplication::activePopupWidget()
        || QApplication::activeModalWidget() || !window->isVisible())
        return false;
    // The window system gave the key to this window: it is the one the user works in.
    QApplication::setActiveWindow(window);
    handle->requestActivate();
    HandOn();
    return false;
}

void AreaFocusKeeper::Queue()
{
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this, [this] { RunQueued(); }, Qt::QueuedConnection);
}

void AreaFocusKeeper::RunQueued()
{
    if (m_busy && m_busy()) {
        QTimer::singleShot(kBusyRetryMilliseconds, this, [this] { RunQueued(); });
        return;
    }
    m_queued = false;
    HandOn();
}

bool AreaFocusKeeper::Stranded(const QWidget* focus) const
{
    // No control at all holds the keyboard of the area's active window (its control went).
    if (!focus)
        return QApplication::activeWindow() == m_area.window();
    if (focus->window() != m_area.window())
        return false;
    if (!focus->isVisible() || focus == &m_area || focus == m_viewport)
        return true;
    const auto* frame = qobject_cast<const QMdiSubWindow*>(focus);
    return frame && frame->mdiArea() == &m_area;
}

void AreaFocusKeeper::HandOn()
{
    QWidget* focus = QApplication::focusWidget();
    // Where the focus went from a control that hid, Qt chose, not the user.
    const bool fromHidden = std::exchange(m_focusHidden, false);
    const QWidget* landedOn = std::exchange(m_landedOn, nullptr);
    const bool landed = focus && focus->window() == m_area.window()
        && (focus == landedOn || (fromHidden && IsTextBox(focus)));
    if (!landed && !Stranded(focus))
        return;
    QList<QMdiSubWindow*> windows = m_area.subWindowList(QMdiArea::ActivationHistoryOrder);
    // The active window first, then the others from the one active last.
    std::reverse(windows.begin(), windows.end());
    if (QMdiSubWindow* active = m_area.activeSubWindow()) {
        windows.removeOne(active);
        windows.prepend(active);
    }
    for (QMdiSubWindow* window : windows) {
        if (QWidget* control = KeyboardControlOf(*window)) {
            if (window != m_area.activeSubWindow())
                m_area.setActiveSubWindow(window);
            control->setFocus(Qt::OtherFocusReason);
            if (IsTextBox(control))
                LeaveUnselected(control);
            return;
        }
    }
}
