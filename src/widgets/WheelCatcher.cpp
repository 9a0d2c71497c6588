/*
 * Turns wheel events of the host's native window into MouseScroll signals. One filter, on the host
 * for its whole life, sees it activated, deactivated or hidden, and adds or removes a second
 * filter on the native window. While the second one is on, each wheel event is turned into key
 * flags, a direction and a point in the host, and then emitted.
 */
#include "widgets/WheelCatcher.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {
int PlatformKeys(const QWheelEvent& wheel)
{
    int keys = 0;
    if (wheel.buttons() & Qt::LeftButton)
        keys |= WheelCatcher::LeftButton;
    if (wheel.buttons() & Qt::RightButton)
        keys |= WheelCatcher::RightButton;
    if (wheel.modifiers() & Qt::ShiftModifier)
        keys |= WheelCatcher::Shift;
    if (wheel.modifiers() & Qt::ControlModifier)
        keys |= WheelCatcher::Control;
    if (wheel.buttons() & Qt::MiddleButton)
        keys |= WheelCatcher::MiddleButton;
    return keys;
}

// The turn as one number: the vertical delta, or the horizontal one of a wheel that has only that.
int Delta(const QWheelEvent& wheel)
{
    const QPoint angle = wheel.angleDelta();
    return angle.y() != 0 ? angle.y() : angle.x();
}
} // namespace

WheelCatcher::WheelCatcher(QWidget& host) : QObject(&host), m_host(host) { m_host.installEventFilter(this); }

WheelCatcher::~WheelCatcher() { Unhook(); }

void WheelCatcher::Hook()
{
    // A repeated activation adds no second filter; a host without a native window stays unhooked
    // until a later activation.
    if (m_hooked || !m_host.windowHandle())
        return;
    m_window = m_host.windowHandle();
    m_window->installEventFilter(this);
    m_hooked = true;
}

void WheelCatcher::Unhook()
{
    if (!m_hooked)
        return;
    // The pointer turns null once the window is destroyed, and there is then no filter to remove.
    if (m_window)
        m_window->removeEventFilter(this);
    m_hooked = false;
}

bool WheelCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_host) {
        if (event->type() == QEvent::WindowActivate)
            Hook();
        else if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
            Unhook();
    } else if (m_hooked && watched == m_window && event->type() == QEvent::Wheel) {
        const auto& wheel = static_cast<const QWheelEvent&>(*event);
        const QPoint global = wheel.globalPosition().toPoint();
        const QPoint client = m_host.mapFromGlobal(global);
        // A delta of -120 reports -1; 120 and 0 both report 1.
        emit MouseScroll(PlatformKeys(wheel), Delta(wheel) < 0 ? -1 : 1, client.x(), client.y(),
                         QApplication::widgetAt(global));
    }
    // The event is only watched: false lets it go on to its receiver.
    return false;
}
