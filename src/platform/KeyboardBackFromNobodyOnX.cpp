#include "platform/KeyboardBackFromNobodyOnX.h"

#include "widgets/KeyboardOwner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The X connection the program's windows use; none off X.
xcb_connection_t* ProgramConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

bool IsRoot(xcb_connection_t* connection, xcb_window_t window)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
        if (screens.data->root == window)
            return true;
    return false;
}

// A window manager is the one client that redirects the mapping of the root's children.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root)
{
    const ReplyOf<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr), &std::free);
    return !attributes || (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

// The root of the screen whose keyboard focus is on the root itself, or on nobody (None, or
// following the pointer); XCB_NONE while a window holds it.
xcb_window_t RootWithTheFocus(xcb_connection_t* connection)
{
    const ReplyOf<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!focus)
        return XCB_NONE;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return root;
    return IsRoot(connection, focus->focus) ? focus->focus : XCB_NONE;
}

} // namespace

KeyboardBackFromNobodyOnX::KeyboardBackFromNobodyOnX(KeyboardOwner& owner) : m_owner(owner)
{
    xcb_connection_t* connection = ProgramConnection();
    if (!connection)
        return;
    m_onX = true;
    // The root is told when the focus comes to it; the program's own selection on it is kept.
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        const ReplyOf<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr),
            &std::free);
        if (!attributes)
            continue;
        const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    }
    xcb_flush(connection);
    qApp->installNativeEventFilter(this);
    m_owner.Plug(this);
}

KeyboardBackFromNobodyOnX::~KeyboardBackFromNobodyOnX()
{
    if (!m_onX)
        return;
    m_owner.Plug(nullptr);
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool KeyboardBackFromNobodyOnX::IsOurs(unsigned int xWindow) const
{
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->internalWinId() == xWindow)
            return m_owner.BelongsHere(*window);
    return false;
}

bool KeyboardBackFromNobodyOnX::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
        return false;
    // FocusIn and FocusOut share their layout.
    const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
    // A grab's coming and going (a menu's) moves no focus; the pointer's detail is not a holder's.
    if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB
        || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
        return false;
    xcb_connection_t* connection = ProgramConnection();
    if (!connection)
        return false;
    if (IsOurs(focus->event)) {
        // Out to a window outside the program's line of windows: a window beside it, which may be
        // another client's (the program's own takes it at once, and its FocusIn says so).
        const bool toABranchBeside = type == XCB_FOCUS_OUT
            && (focus->detail == XCB_NOTIFY_DETAIL_NONLINEAR || focus->detail == XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL);
        m_withAnotherClient = toABranchBeside;
        return false;
    }
    const bool toNobody = type == XCB_FOCUS_IN
        && (focus->detail == XCB_NOTIFY_DETAIL_INFERIOR || focus->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT
            || focus->detail == XCB_NOTIFY_DETAIL_NONE);
    if (!toNobody || !m_withAnotherClient || !IsRoot(connection, focus->event))
        return false;
    m_withAnotherClient = false;
    // The owner takes it back once the closing window's own handling is over, when the focus may
    // be held again.
    m_owner.KeyboardFellToNobody();
    return false;
}

bool KeyboardBackFromNobodyOnX::NobodyHoldsTheKeyboard() const
{
    xcb_connection_t* connection = ProgramConnection();
    if (!connection)
        return false;
    const xcb_window_t root = RootWithTheFocus(connection);
    return root != XCB_NONE && !WindowManagerRuns(connection, root);
}

void KeyboardBackFromNobodyOnX::GiveKeyboardTo(QWidget& window)
{
    xcb_connection_t* connection = ProgramConnection();
    if (!connection)
        return;
    // With the server's time now, not the time of the last event the program heard of (Qt's):
    // while the pointer rests off the program's windows, the program hears nothing after the other
    // copy took the keyboard, and X ignores a focus set with a time before the focus last changed.
    // Nobody holds the focus (just asked), so nobody is robbed.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}
