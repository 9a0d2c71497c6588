#include "journeys/ScreenSize.h"

#include "support/Patience.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/randr.h>
#include <xcb/xcb.h>

// Qt's entry for a platform plugin that reports a screen's new geometry. Its header is not
// installed; the function is exported for the plugins.
class QWindowSystemInterface
{
public:
    static void handleScreenGeometryChange(QScreen* screen, const QRect& newGeometry,
                                           const QRect& newAvailableGeometry);
};

namespace {

template <typename Reply>
using XReply = std::unique_ptr<Reply, void (*)(void*)>;
template <typename Reply>
XReply<Reply> Owned(Reply* reply)
{
    return {reply, std::free};
}

bool ChangeOffscreenSize(QScreen& screen, QSize size)
{
    const QRect geometry(QPoint(0, 0), size);
    QWindowSystemInterface::handleScreenGeometryChange(&screen, geometry, geometry);
    return true;
}

// The X server's screen set to a size by RandR, as a display's settings do: its first output
// shows a mode of that size (made when the server has none), and the root window takes that size.
// A mode the test makes lives as long as the connection that made it, so the connection stays
// open for the rest of the run: the screen keeps its size until the next change.
class XScreenResizer
{
public:
    XScreenResizer() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
        const auto version = Owned(xcb_randr_query_version_reply(
            m_connection.get(), xcb_randr_query_version(m_connection.get(), 1, 2), nullptr));
        m_usable = version && (version->major_version > 1 || version->minor_version >= 2);
    }

    // False, with nothing changed, where the server cannot take the size.
    bool Resize(QSize size)
    {
        if (!m_usable)
            return false;
        xcb_connection_t* c = m_connection.get();
        const auto range = Owned(
            xcb_randr_get_screen_size_range_reply(c, xcb_randr_get_screen_size_range(c, m_root), nullptr));
        if (!range || size.width() > range->max_width || size.height() > range->max_height)
            return false;
        const auto resources = Owned(
            xcb_randr_get_screen_resources_reply(c, xcb_randr_get_screen_resources(c, m_root), nullptr));
        if (!resources || xcb_randr_get_screen_resources_outputs_length(resources.get()) < 1
            || xcb_randr_get_screen_resources_crtcs_length(resources.get()) < 1)
            return false;
        xcb_randr_output_t output = xcb_randr_get_screen_resources_outputs(resources.get())[0];
        const xcb_randr_crtc_t crtc = xcb_randr_get_screen_resources_crtcs(resources.get())[0];
        const xcb_randr_mode_t mode = ModeOfSize(*resources, output, size);
        const auto shown = Owned(
            xcb_randr_get_crtc_info_reply(c, xcb_randr_get_crtc_info(c, crtc, resources->config_timestamp), nullptr));
        if (mode == XCB_NONE || !shown)
            return false;
        // The root window holds the output's picture at every moment: it grows before the
        // picture does, and shrinks after.
        const bool grows = size.width() >= shown->width && size.height() >= shown->height;
        if (grows && !SetRootSize(size))
            return false;
        const auto set = Owned(xcb_randr_set_crtc_config_reply(
            c,
            xcb_randr_set_crtc_config(c, crtc, XCB_CURRENT_TIME, resources->config_timestamp, 0, 0, mode,
                                      XCB_RANDR_ROTATION_ROTATE_0, 1, &output),
            nullptr));
        if (!set || set->status != XCB_RANDR_SET_CONFIG_SUCCESS)
            return false;
        return grows || SetRootSize(size);
    }

private:
    // The output's mode of the size, or a new one added to the output.
    xcb_randr_mode_t ModeOfSize(const xcb_randr_get_screen_resources_reply_t& resources, xcb_randr_output_t output,
                                QSize size)
    {
        const xcb_randr_mode_info_t* modes = xcb_randr_get_screen_resources_modes(&resources);
        for (int i = 0; i < xcb_randr_get_screen_resources_modes_length(&resources); ++i)
            if (modes[i].width == size.width() && modes[i].height == size.height())
                return modes[i].id;
        xcb_connection_t* c = m_connection.get();
        const std::string name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
        xcb_randr_mode_info_t info{};
        info.width = static_cast<uint16_t>(size.width());
        info.height = static_cast<uint16_t>(size.height());
        info.hsync_start = info.hsync_end = info.htotal = info.width;
        info.vsync_start = info.vsync_end = info.vtotal = info.height;
        info.dot_clock = 60u * info.htotal * info.vtotal; // 60 pictures a second
        info.name_len = static_cast<uint16_t>(name.size());
        const auto made = Owned(xcb_randr_create_mode_reply(
            c, xcb_randr_create_mode(c, m_root, info, static_cast<uint32_t>(name.size()), name.c_str()), nullptr));
        if (!made)
            return XCB_NONE;
        if (const auto error = Owned(xcb_request_check(c, xcb_randr_add_output_mode_checked(c, output, made->mode))))
            return XCB_NONE;
        return made->mode;
    }

    bool SetRootSize(QSize size)
    {
        // The millimetres of a screen of 96 pixels an inch.
        const auto millimetres = [](int pixels) { return static_cast<uint32_t>(pixels * 254 / 960); };
        xcb_connection_t* c = m_connection.get();
        return !Owned(xcb_request_check(
            c,
            xcb_randr_set_screen_size_checked(c, m_root, static_cast<uint16_t>(size.width()),
                                              static_cast<uint16_t>(size.height()), millimetres(size.width()),
                                              millimetres(size.height()))));
    }

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_window_t m_root = XCB_NONE;
    bool m_usable = false;
};

bool ChangeXScreenSize(QSize size)
{
    static XScreenResizer resizer;
    if (!resizer.Resize(size))
        return false;
    // Done once Qt has heard of it from the server (its screen object may be a new one).
    return QTest::qWaitFor(
        [size] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen && screen->geometry().size() == size;
        },
        kPatienceMs);
}

} // namespace

bool ChangeScreenSize(QSize size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return ChangeOffscreenSize(*screen, size);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return ChangeXScreenSize(size);
    return false;
}
