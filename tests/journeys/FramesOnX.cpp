/*
 * Asks the X server, over a connection of its own, where a widget's window stands: it climbs from
 * the window to the child of the root that holds it, then reads that child's geometry. Each
 * request waits for its reply before the next is sent, and a missing reply ends the search with a
 * null Shown. A separate helper turns a frame that leaves the work area into a fault line.
 */
#include "journeys/FramesOnX.h"

#include <QWidget>

#include <cstdlib>

namespace {

template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> OwnedReply(Reply* reply)
{
    // xcb allocates its replies with malloc and leaves them to the caller, so the pointer must
    // release them with std::free, not delete.
    return {reply, std::free};
}

} // namespace

FramesOnX::FramesOnX() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {}

bool FramesOnX::Connected() const { return m_connection && !xcb_connection_has_error(m_connection.get()); }

FramesOnX::Shown FramesOnX::Of(const QWidget& window)
{
    // internalWinId, unlike winId, makes no native window, so asking does not change the widget.
    if (!Connected() || !window.internalWinId())
        return {};
    xcb_connection_t* c = m_connection.get();
    const auto client = static_cast<xcb_window_t>(window.internalWinId());
    const auto state = OwnedReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, client), nullptr));
    if (!state || state->map_state != XCB_MAP_STATE_VIEWABLE)
        return {};
    // Up to the window whose parent is the root: a manager's frame, or the window itself.
    xcb_window_t top = client;
    for (;;) {
        const auto tree = OwnedReply(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree)
            return {};
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            break;
        top = tree->parent;
    }
    const auto geometry = OwnedReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    if (!geometry)
        return {};
    // X counts the border outside width and height: a width of 200 with a border of 1 covers 202
    // pixels.
    const int border = geometry->border_width;
    return {QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border),
            top != client};
}

QString FrameNotWholeOn(const QRect& work, const QString& name, const QRect& frame)
{
    if (work.contains(frame))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5 on a work area of %6x%7")
        .arg(name)
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(work.width())
        .arg(work.height());
}
