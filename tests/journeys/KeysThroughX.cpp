#include "journeys/KeysThroughX.h"

#include "support/Patience.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace {

// The keypad's key symbols.
constexpr uint32_t kKeypadFirst = 0xff80;
constexpr uint32_t kKeypadLast = 0xffbd;

// Notes the press of one key as the program receives it, whichever object it goes to. (Its
// release may find the window gone that the press closed.)
class PressWatch : public QObject
{
public:
    explicit PressWatch(quint32 code) : m_code(code) { qApp->installEventFilter(this); }
    bool Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->nativeScanCode() == m_code)
            m_seen = true;
        return false;
    }

private:
    quint32 m_code;
    bool m_seen = false;
};

} // namespace

KeysThroughX::KeysThroughX() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
{
    if (Connected())
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
}

bool KeysThroughX::Connected() const { return m_connection && !xcb_connection_has_error(m_connection.get()); }

xcb_keycode_t KeysThroughX::KeycodeOf(uint32_t keysym) const { return KeyOf(keysym).first; }

std::pair<xcb_keycode_t, int> KeysThroughX::KeyOf(uint32_t keysym) const
{
    xcb_connection_t* c = m_connection.get();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, void (*)(void*)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)),
                                       nullptr),
        std::free);
    if (!map)
        return {0, 0};
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    for (int k = 0; k < count; ++k)
        for (int s = 0; s < perCode && s < 2; ++s)
            if (symbols[k * perCode + s] == keysym)
                return {static_cast<xcb_keycode_t>(setup->min_keycode + k), s};
    return {0, 0};
}

void KeysThroughX::Send(xcb_window_t window, uint8_t type, xcb_keycode_t code, uint16_t state)
{
    xcb_key_press_event_t event{};
    event.response_type = type;
    event.detail = code;
    event.time = XCB_CURRENT_TIME;
    event.root = m_root;
    event.event = window;
    event.child = XCB_NONE;
    event.state = state;
    event.same_screen = 1;
    xcb_send_event(m_connection.get(), 0, window,
                   type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                   reinterpret_cast<const char*>(&event));
}

xcb_window_t KeysThroughX::KeyWindow()
{
    xcb_connection_t* c = m_connection.get();
    std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), std::free);
    if (!focus || focus->focus == XCB_NONE)
        return XCB_NONE;
    if (focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT && focus->focus != m_root)
        return focus->focus;
    // The focus follows the pointer: the top-level window under it.
    std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, m_root), nullptr), std::free);
    return pointer ? pointer->child : XCB_NONE;
}

bool KeysThroughX::GetsTheKeys(const QWidget& window)
{
    return Connected() && KeyWindow() == static_cast<xcb_window_t>(window.winId());
}

void KeysThroughX::RestThePointerIn(const QWidget& window)
{
    if (!Connected())
        return;
    const QPoint centre = window.mapToGlobal(window.rect().center());
    xcb_connection_t* c = m_connection.get();
    xcb_warp_pointer(c, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<int16_t>(centre.x()),
                     static_cast<int16_t>(centre.y()));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

QString KeysThroughX::Press(uint32_t keysym, Held held)
{
    if (!Connected())
        return QStringLiteral("no X connection");
    xcb_connection_t* c = m_connection.get();
    const xcb_window_t target = KeyWindow();
    if (target == XCB_NONE)
        return QStringLiteral("no window takes the X keyboard");
    const auto [code, level] = KeyOf(keysym);
    const xcb_keycode_t modifierCode = KeycodeOf(held == Held::Ctrl ? XKey::ControlLeft : XKey::AltLeft);
    if (code == 0 || modifierCode == 0)
        return QStringLiteral("the keyboard has no such key");
    const PressWatch watch(code);
    uint16_t state = held == Held::Alt ? XCB_MOD_MASK_1 : held == Held::Ctrl ? XCB_MOD_MASK_CONTROL : 0;
    // The second symbol of a key: a keypad's with Num Lock on (the second modifier of X's
    // usual map), any other's with Shift.
    if (level == 1)
        state |= keysym >= kKeypadFirst && keysym <= kKeypadLast ? XCB_MOD_MASK_2 : XCB_MOD_MASK_SHIFT;
    if (held != Held::None)
        Send(target, XCB_KEY_PRESS, modifierCode, 0);
    Send(target, XCB_KEY_PRESS, code, state);
    Send(target, XCB_KEY_RELEASE, code, state);
    if (held != Held::None)
        Send(target, XCB_KEY_RELEASE, modifierCode, state);
    // Done by the server once it answers what was asked after them.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QGuiApplication::sync();
    if (!QTest::qWaitFor([&watch] { return watch.Seen(); }, kPatienceMs))
        return QStringLiteral("the program never received the key");
    return {};
}
