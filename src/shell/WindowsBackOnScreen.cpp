/*
 * Listens for geometry changes on the screens present at start and on those added later, and moves
 * shown windows that stick out of their screen's available area. The signals lead to Ask, which
 * queues a single pass of BringBack. That pass measures each window with its frame and hands a
 * placement to Place: the narrow-screen rectangle if the main window gets one, otherwise a centred
 * frame.
 */
#include "shell/WindowsBackOnScreen.h"

#include "files/MainWindowOnNarrowScreen.h"
#include "shell/MainWindowGeometry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

QMargins FrameOf(const QWidget& window)
{
    // Without a native window there is no frame to measure, so it counts as zero.
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void Place(QWidget& window, const FramePlacement& place)
{
    // A maximized or full-screen state is dropped first, since the size and position below are
    // meant for a normal window.
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window.resize(place.Inside);
    window.move(place.FrameTopLeft);
}

bool Shown(const QWidget& window)
{
    return window.isVisible() && !window.isMinimized() && window.windowType() != Qt::ToolTip
        && window.windowType() != Qt::Popup;
}

} // namespace

WindowsBackOnScreen::WindowsBackOnScreen(QWidget& main) : QObject(&main), m_main(main)
{
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &WindowsBackOnScreen::Watch);
}

void WindowsBackOnScreen::Watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &WindowsBackOnScreen::Ask);
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowsBackOnScreen::Ask);
}

void WindowsBackOnScreen::Ask()
{
    // The size and the available area come as two signals: both are known at the next turn.
    if (m_asked)
        return;
    m_asked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the pass, so a change signalled during it queues another.
            m_asked = false;
            BringBack();
        },
        Qt::QueuedConnection);
}

void WindowsBackOnScreen::BringBack()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QScreen* screen = window->screen();
        if (!screen || !Shown(*window))
            continue;
        const QRect area = screen->availableGeometry();
        if (area.contains(window->frameGeometry()))
            continue;
        const QMargins frame = FrameOf(*window);
        const std::optional<QRectF> narrow = window == &m_main
            ? MainWindowOnNarrowScreen(screen->geometry().width(), area, {1, 1})
            : std::nullopt;
        if (narrow) {
            // This rectangle includes the frame, while resize takes the inside: 1000 wide with
            // 8-pixel sides gives 984.
            const QRect filled = narrow->toRect();
            Place(*window, {filled.topLeft(), filled.marginsRemoved(frame).size()});
        } else {
            Place(*window, CentreFrame(window->size(), frame, area));
        }
    }
}
