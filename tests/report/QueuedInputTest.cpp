// What the user types or clicks while the report prints waits until it has ended. Only a window system that
// queues its input shows this, so the test runs on X (under xvfb-run, with QT_QPA_PLATFORM=xcb) and
// is skipped elsewhere; the key goes through the X server to the program's own window.
#include "ReportFixture.h"
#include "support/Patience.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#ifdef TARVO_TEST_XCB
#include <functional>
#include <xcb/xcb.h>

namespace {
// "a" in the X server's default keyboard map.
constexpr xcb_keycode_t KeyA = 38;

// Sees the X events as the program handles them, and notes (and swallows) the marker sent after
// the key: once it has been handled, the key before it has reached the program's queue.
class MarkerWatch : public QAbstractNativeEventFilter
{
public:
    explicit MarkerWatch(xcb_atom_t marker) : m_marker(marker) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE
            || static_cast<const xcb_client_message_event_t*>(message)->type != m_marker)
            return false;
        seen = true;
        return true;
    }
    bool seen = false;

private:
    xcb_atom_t m_marker;
};

// The program's connection to the X server, and what the test sends through it.
struct XServer
{
    XServer() : connection(qApp->nativeInterface<QNativeInterface::QX11Application>()->connection())
    {
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const char name[] = "TARVO_TEST_MARKER";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        marker = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
    }
    // A press and release of the key and of the left mouse button at the point of the window, then
    // the marker, sent to the window as the server sends input.
    void SendKeyClickThenMarker(xcb_window_t window, const QPoint& at) const
    {
        for (const uint8_t type : {uint8_t{XCB_KEY_PRESS}, uint8_t{XCB_KEY_RELEASE}, uint8_t{XCB_BUTTON_PRESS},
                                   uint8_t{XCB_BUTTON_RELEASE}}) {
            const bool key = type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE;
            // Key and button events have the same layout.
            xcb_key_press_event_t input{};
            input.response_type = type;
            input.detail = key ? KeyA : xcb_keycode_t{XCB_BUTTON_INDEX_1};
            input.time = XCB_CURRENT_TIME;
            input.root = root;
            input.event = window;
            input.child = XCB_NONE;
            input.event_x = static_cast<int16_t>(at.x());
            input.event_y = static_cast<int16_t>(at.y());
            input.state = type == XCB_BUTTON_RELEASE ? uint16_t{XCB_BUTTON_MASK_1} : uint16_t{0};
            input.same_screen = 1;
            xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&input));
        }
        SendMarker(window);
    }
    void SendMarker(xcb_window_t window) const
    {
        xcb_client_message_event_t mark{};
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = window;
        mark.type = marker;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
        xcb_flush(connection);
    }

    xcb_connection_t* connection;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t marker = XCB_ATOM_NONE;
};

struct QueuedInput : testing::Test, ReportFixture
{};
} // namespace

TEST_F(QueuedInput, KeysAndClicksDuringTheReportReachTheirWindowOnlyAfterIt)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X window system: xvfb-run with QT_QPA_PLATFORM=xcb";
    const XServer x;
    ASSERT_NE(x.marker, XCB_ATOM_NONE);
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* button = new QPushButton(QStringLiteral("Close"), &window);
    button->setGeometry(0, 40, 100, 30);
    button->setFocusPolicy(Qt::NoFocus); // the key goes to the field
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.resize(200, 100);
    window.show();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));

    struct Case
    {
        const char* yield;
        std::function<void()> turn;
        bool duringTheReport;
    };
    // The second yield, which lets everything through, shows that the test would see the fault.
    for (const Case& c : {Case{"the report's", YieldExceptUserInput, false},
                          Case{"one taking everything", [] { QCoreApplication::processEvents(); }, true}}) {
        SCOPED_TRACE(c.yield);
        field->clear();
        clicks = 0;
        MarkerWatch watch(x.marker);
        qApp->installNativeEventFilter(&watch);
        ReportSources sources = Sources();
        bool sent = false;
        sources.yield = [&] {
            if (!sent) {
                sent = true;
                x.SendKeyClickThenMarker(static_cast<xcb_window_t>(window.winId()), button->geometry().center());
                QElapsedTimer waited;
                waited.start();
                while (!watch.seen && waited.elapsed() < kPatienceMs)
                    c.turn();
            }
            c.turn();
        };
        StampaProgetto(sources, {}, surface, canvas, messages);
        ASSERT_TRUE(watch.seen);
        EXPECT_EQ(!field->text().isEmpty(), c.duringTheReport);
        EXPECT_EQ(clicks == 1, c.duringTheReport);

        // The connection hands over the input it held back when it reads its next event; in the
        // program the closing print dialog brings one, here a second marker does.
        watch.seen = false;
        x.SendMarker(static_cast<xcb_window_t>(window.winId()));
        QElapsedTimer waited;
        waited.start();
        while ((!watch.seen || field->text().isEmpty() || clicks == 0) && waited.elapsed() < kPatienceMs)
            QCoreApplication::processEvents();
        EXPECT_EQ(field->text(), QStringLiteral("a"));
        EXPECT_EQ(clicks, 1);
        qApp->removeNativeEventFilter(&watch);
    }
}
#endif
