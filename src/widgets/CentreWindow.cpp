#include "widgets/CentreWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A window whose place is held to the work area once it is framed.
constexpr const char* kKeptWholeProperty = "tarvoKeptWholeOnceFramed";

// Whether the window system shows the window, framed as it frames it.
bool OnScreen(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isExposed(); }

// The frame the window system draws round the window: its own once it shows, else the one round
// its owner, as the window system will frame it alike.
QMargins FrameOf(const QWidget& window)
{
    if (OnScreen(window))
        return window.windowHandle()->frameMargins();
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && OnScreen(*owner))
        return owner->windowHandle()->frameMargins();
    return {};
}

// The work area of the screen that shows the point, else of the window's or the first screen.
QRect WorkAreaAt(const QWidget& window, const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame's top left corner that keeps a frame of that size whole on the work area at the
// point, as near to the one asked for as it can (a frame larger than it keeps its top left on it).
QPoint WholeOnWorkArea(const QWidget& window, QPoint topLeft, QSize outside, QPoint at)
{
    if (const QRect work = WorkAreaAt(window, at); work.isValid()) {
        topLeft.setX(std::max(work.left(), std::min(topLeft.x(), work.right() + 1 - outside.width())));
        topLeft.setY(std::max(work.top(), std::min(topLeft.y(), work.bottom() + 1 - outside.height())));
    }
    return topLeft;
}

// A window system frames a window only once it maps it, and another frame than the owner's (a
// tool window's, a window without borders) may come: once the window shows, framed, its place is
// held to the work area again with the frame it has.
class KeepWholeOnceFramed : public QObject
{
public:
    explicit KeepWholeOnceFramed(QWidget& window) : QObject(&window), m_window(window)
    {
        window.setProperty(kKeptWholeProperty, true);
        window.installEventFilter(this);
        // A window placed as it shows has its handle already.
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* handle = m_window.windowHandle();
        if (watched == &m_window && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        else if (watched == handle && event->type() == QEvent::Expose && handle && handle->isExposed()) {
            const QSize outside = m_window.size().grownBy(handle->frameMargins());
            const QPoint topLeft = m_window.pos();
            const QPoint whole = WholeOnWorkArea(m_window, topLeft, outside,
                                                 topLeft + QRect(QPoint(), outside).center());
            // Told to the window system even where Qt holds that the frame stands there already:
            // a place asked for before the window was mapped is at times not the one a window
            // manager maps it at (the title bar above the screen), and Qt's idea of it is then
            // wrong. A frame's place, so the manager puts the frame, not the inside, there; no
            // move of the widget, so a dialog the toolkit places at each showing still is.
            handle->setFramePosition(whole);
            handle->removeEventFilter(this);
            m_window.removeEventFilter(this);
            m_window.setProperty(kKeptWholeProperty, false);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

// A window whose frame is larger than the work area is made smaller to fit, as far as its least
// size lets it.
void FitToWorkArea(QWidget& window, const QMargins& frame, const QRect& work)
{
    const QSize room = work.size().shrunkBy(frame);
    if (!work.isValid() || (window.width() <= room.width() && window.height() <= room.height()))
        return;
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
}

// Puts the window's frame with its centre at the point, moved in as far as it takes to lie whole
// on the work area there.
void PlaceFrameAround(QWidget& window, const QPoint& centre)
{
    const QMargins frame = FrameOf(window);
    FitToWorkArea(window, frame, WorkAreaAt(window, centre));
    const QSize outside = window.size().grownBy(frame);
    const QPoint wanted(centre.x() - outside.width() / 2, centre.y() - outside.height() / 2);
    window.move(WholeOnWorkArea(window, wanted, outside, centre)); // a window's position is its frame's
    if (!OnScreen(window) && !window.property(kKeptWholeProperty).toBool())
        new KeepWholeOnceFramed(window);
}

} // namespace

void CentreOverOwner(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        CentreOverArea(window, owner->frameGeometry());
    else
        CentreOnScreen(window);
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        PlaceFrameAround(window, screen->availableGeometry().center());
}

void CentreOverArea(QWidget& window, const QRect& area) { PlaceFrameAround(window, area.center()); }
