/*
 * Sends key events to the running program over an X connection of its own and waits until the
 * program has received them. A press first asks the server which window the keyboard goes to now,
 * then looks the symbol up in the server's keyboard map, and sends the press and release as
 * synthetic events. A round trip to the server and a Qt sync follow, and an application-wide event
 * filter counts the arrivals. A modifier left down by Hold is remembered and added to the state of
 * later presses until LetGo. Failures come back as text, an empty string meaning success.
 */
#include "journeys/KeysThroughX.h"

#include "support/Patience.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <cstdlib>

namespace {

// The keypad's key symbols.
constexpr uint32_t kKeypadFirst = 0xff80;
// Both ends are inclusive: F1 (0xffbe) lies just past the range, while KeypadDecimal (0xffae) lies
// inside it.
constexpr uint32_t kKeypadLast = 0xffbd;

// Counts the presses of one key as the program receives them, whichever object they go to. (A
// release may find the window gone that the press closed.)
class PressWatch : public QObject
{
public:
    explicit PressWatch(quint32 code, QEvent::Type type = QEvent::KeyPress) : m_code(code), m_type(type)
    {
        qApp->installEventFilter(this);
    }
    int Seen() const { return m_seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // On X, Qt's native scan code is the X keycode, so it compares directly with the code that
        // was sent.
        if (event->type() == m_type && static_cast<QKeyEvent*>(event)->nativeScanCode() == m_code)
            ++m_seen;
        // False lets the event go on to its receiver; true would swallow the key being tested.
        return false;
    }

private:
    quint32 m_code;
    QEvent::Type m_type;
    int m_seen = 0;
};

uint16_t StateOf(KeysThroughX::Held held)
{
    switch (held) {
    case KeysThroughX::Held::Alt:
        return XCB_MOD_MASK_1;
    case KeysThroughX::Held::Ctrl:
        return XCB_MOD_MASK_CONTROL;
    case KeysThroughX::Held::Shift:
        return XCB_MOD_MASK_SHIFT;
    default:
        return 0;
    }
}

// The key held down for a modifier (Alt's for none, which is never pressed).
uint32_t ModifierSymbol(KeysThroughX::Held held)
{
    return held == KeysThroughX::Held::Ctrl ? XKey::ControlLeft
        : held == KeysThroughX::Held::Shift ? XKey::ShiftLeft
                                            : XKey::AltLeft;
}

} // namespace

// xcb_connect returns an object even when it fails, so the error check in Connected decides
// whether the setup may be read. The root is that of the first screen.
KeysThroughX::KeysThroughX() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
{
    if (Connected())
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
}

bool KeysThroughX::Connected() const { return m_connection && !xcb_connection_has_error(m_connection.get()); }

std::pair<xcb_keycode_t, bool> KeysThroughX::KeycodeOf(uint32_t keysym) const
{
    xcb_connection_t* c = m_connection.get();
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Both ends count: keycodes 8 to 255 would give 248, which still fits the request's 8-bit
    // count.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, void (*)(void*)> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)),
                                       nullptr),
        std::free);
    if (!map)
        return {0, false};
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int perCode = map->keysyms_per_keycode;
    // The map is a flat table with perCode symbols for each key. With 7 per key and a lowest
    // keycode of 8, k = 3 and s = 1 read entry 22, the second symbol of keycode 11. Columns past
    // the second are ignored, and the lowest keycode that has the symbol wins.
    for (int k = 0; k < count; ++k)
        for (int s = 0; s < perCode && s < 2; ++s)
            if (symbols[k * perCode + s] == keysym)
                return {static_cast<xcb_keycode_t>(setup->min_keycode + k), s == 1};
    return {0, false};
}

// Only queues the event; callers follow with a request that waits for its reply. A sent event does
// not change the server's own modifier state, so the state passed here must carry every modifier
// the program should see.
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

xcb_window_t KeysThroughX::FocusHolder()
{
    if (!Connected())
        return XCB_NONE;
    xcb_connection_t* c = m_connection.get();
    std::unique_ptr<xcb_get_input_focus_reply_t, void (*)(void*)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), std::free);
    return focus ? focus->focus : XCB_NONE;
}

xcb_window_t KeysThroughX::KeyWindow()
{
    const xcb_window_t holder = FocusHolder();
    if (holder == XCB_NONE)
        return XCB_NONE;
    if (holder != XCB_INPUT_FOCUS_POINTER_ROOT && holder != m_root)
        return holder;
    // The focus follows the pointer: the top-level window under it.
    xcb_connection_t* c = m_connection.get();
    std::unique_ptr<xcb_query_pointer_reply_t, void (*)(void*)> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, m_root), nullptr), std::free);
    // The child is XCB_NONE when the pointer is over the bare root, so no window gets the key
    // then.
    return pointer ? pointer->child : XCB_NONE;
}

bool KeysThroughX::GetsTheKeys(const QWidget& window)
{
    return Connected() && KeyWindow() == static_cast<xcb_window_t>(window.winId());
}

bool KeysThroughX::HoldsTheFocus(const QWidget& window)
{
    return FocusHolder() == static_cast<xcb_window_t>(window.winId());
}

void KeysThroughX::RestThePointerIn(const QWidget& window)
{
    RestThePointerAt(window.mapToGlobal(window.rect().center()));
}

void KeysThroughX::RestThePointerAt(const QPoint& point)
{
    if (!Connected())
        return;
    xcb_connection_t* c = m_connection.get();
    xcb_warp_pointer(c, XCB_NONE, m_root, 0, 0, 0, 0, static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()));
    // Waiting for this reply flushes the warp and ensures the server has handled it before
    // returning.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

QString KeysThroughX::Press(uint32_t keysym, Held held, int times)
{
    if (!Connected())
        return QStringLiteral("no X connection");
    xcb_connection_t* c = m_connection.get();
    // Looked up once: every event of this call goes to this window, even if the focus moves
    // meanwhile.
    const xcb_window_t target = KeyWindow();
    if (target == XCB_NONE)
        return QStringLiteral("no window takes the X keyboard");
    const auto [code, shifted] = KeycodeOf(keysym);
    const xcb_keycode_t modifierCode = KeycodeOf(ModifierSymbol(held)).first;
    const xcb_keycode_t shiftCode = KeycodeOf(XKey::ShiftLeft).first;
    // The second symbol of a keypad's key comes with Num Lock on (the second modifier of X's usual
    // map), any other key's with Shift held.
    const bool keypad = keysym >= kKeypadFirst && keysym <= kKeypadLast;
    const bool withShift = shifted && !keypad;
    if (code == 0 || modifierCode == 0 || (withShift && shiftCode == 0))
        return QStringLiteral("the keyboard has no such key");
    const PressWatch watch(code);
    // After Hold(Ctrl), a plain Press of Tab still arrives with the Control bit through m_holding.
    uint16_t state = StateOf(held) | StateOf(m_holding);
    if (shifted && keypad)
        state |= XCB_MOD_MASK_2;
    // X reports the modifiers as they were just before an event, so the modifier's own press
    // carries no bit of its own; likewise Shift joins the state only after its press.
    if (held != Held::None)
        Send(target, XCB_KEY_PRESS, modifierCode, 0);
    if (withShift) {
        Send(target, XCB_KEY_PRESS, shiftCode, state);
        state |= XCB_MOD_MASK_SHIFT;
    }
    for (int time = 0; time < times; ++time) {
        Send(target, XCB_KEY_PRESS, code, state);
        Send(target, XCB_KEY_RELEASE, code, state);
    }
    if (withShift)
        Send(target, XCB_KEY_RELEASE, shiftCode, state);
    // Keys come up in the reverse order of going down. The added Shift is already released, so its
    // bit is cleared.
    if (held != Held::None)
        Send(target, XCB_KEY_RELEASE, modifierCode, state & ~XCB_MOD_MASK_SHIFT);
    // Done by the server once it answers what was asked after them.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // The program reads its events from Qt's connection, not this one, so Qt has to catch up with
    // the server separately.
    QGuiApplication::sync();
    if (!QTest::qWaitFor([&watch, times] { return watch.Seen() >= times; }, kPatienceMs))
        return QStringLiteral("the program never received the key");
    return {};
}

// Expects a real modifier, since None would map to Alt. m_holding is set only once the press has
// arrived, so a failed call leaves later presses unchanged.
QString KeysThroughX::Hold(Held held)
{
    if (!Connected())
        return QStringLiteral("no X connection");
    const xcb_window_t target = KeyWindow();
    if (target == XCB_NONE)
        return QStringLiteral("no window takes the X keyboard");
    const xcb_keycode_t code = KeycodeOf(ModifierSymbol(held)).first;
    if (code == 0)
        return QStringLiteral("the keyboard has no such key");
    const PressWatch watch(code);
    Send(target, XCB_KEY_PRESS, code, 0);
    xcb_connection_t* c = m_connection.get();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QGuiApplication::sync();
    if (!QTest::qWaitFor([&watch] { return watch.Seen() > 0; }, kPatienceMs))
        return QStringLiteral("the program never received the key");
    m_holding = held;
    return {};
}

QString KeysThroughX::LetGo()
{
    const Held held = m_holding;
    // Cleared before anything can fail, so later presses never carry a modifier that was let go.
    m_holding = Held::None;
    const xcb_window_t target = KeyWindow();
    if (held == Held::None)
        return {};
    if (target == XCB_NONE)
        return QStringLiteral("no window takes the X keyboard");
    const xcb_keycode_t code = KeycodeOf(ModifierSymbol(held)).first;
    const PressWatch watch(code, QEvent::KeyRelease);
    // Unlike the press in Hold, the release carries the modifier's own bit, since the key is still
    // down just before it. It goes to the window that takes the keys now, which may differ from
    // the one Hold used.
    Send(target, XCB_KEY_RELEASE, code, StateOf(held));
    xcb_connection_t* c = m_connection.get();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    QGuiApplication::sync();
    if (!QTest::qWaitFor([&watch] { return watch.Seen() > 0; }, kPatienceMs))
        return QStringLiteral("the program never received the key's release");
    return {};
}
