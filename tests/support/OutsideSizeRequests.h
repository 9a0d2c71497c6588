#pragma once
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// Another client of the X server, which sizes a window of the program as a window manager does
// while the user drags its corner: the program learns of each size only from the configure events
// the server sends it.
class OutsideSizeRequests
{
public:
    OutsideSizeRequests() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {}

    bool Connected() const { return m_connection && !xcb_connection_has_error(m_connection.get()); }

    void Ask(const QWidget& window, QSize size)
    {
        const std::array<std::uint32_t, 2> values{static_cast<std::uint32_t>(size.width()),
                                                  static_cast<std::uint32_t>(size.height())};
        xcb_configure_window(m_connection.get(), static_cast<xcb_window_t>(window.winId()),
                             XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values.data());
    }

    // Sends what was asked and waits until the server has done it: its configure events are then
    // on their way to the program.
    void Send()
    {
        xcb_connection_t* c = m_connection.get();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
};
