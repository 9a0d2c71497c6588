#pragma once
#include <QString>

class QPoint;
class QWidget;

#include <cstdint>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

// Keys as the X server delivers them: each press and release goes to the window that holds the
// server's keyboard focus (which the window manager gave it, or the program itself), or, while
// the focus follows the pointer (the server's own state with no window manager), to the top-level
// window under the pointer; the program finds the control for it as it does for a person's key.
// Nothing here picks the window or the control.
class KeysThroughX
{
public:
    // A modifier held down with the key.
    enum class Held { None, Alt, Ctrl, Shift };

    KeysThroughX();

    bool Connected() const;

    // Presses and releases a key (an X key symbol, e.g. 0xffc1 for F4), with a modifier held
    // (and Shift, for a symbol that only a shifted key gives, such as "?"), and returns once the program has taken the
    // press from the server and delivered it (a command that a key queues runs later). Returns why not when the key
    // could not be sent.
    // A key pressed several times with the modifier held throughout (Ctrl held while Tab goes
    // further through the windows) is sent as a person presses it.
    QString Press(uint32_t keysym, Held held = Held::None, int times = 1);
    // Holds a modifier down, once the program has received its press, until LetGo (which returns
    // once the program has received the release): the keys pressed meanwhile come with it, as a
    // person holds Ctrl while pressing Tab now and then.
    QString Hold(Held held);
    QString LetGo();
    // Whether the server would give a key to this top-level window now.
    bool GetsTheKeys(const QWidget& window);
    // Whether the server's keyboard focus is set on this top-level window itself, as a window
    // manager or the program sets it, not only following the pointer into it.
    bool HoldsTheFocus(const QWidget& window);
    // The window the server's keyboard focus is set on (the root, or PointerRoot while it follows
    // the pointer); XCB_NONE when it is on none or the server cannot be asked.
    xcb_window_t FocusHolder();
    // Moves the pointer to the window's centre, where it rests, as a person's hand leaves it.
    void RestThePointerIn(const QWidget& window);
    // Moves the pointer to a point of the screen, where it rests.
    void RestThePointerAt(const QPoint& point);

private:
    // The key that gives the symbol, and whether it is its second symbol (with Shift, or Num Lock
    // on the keypad); 0 when no key does.
    std::pair<xcb_keycode_t, bool> KeycodeOf(uint32_t keysym) const;
    // The window a key goes to now; XCB_NONE when none.
    xcb_window_t KeyWindow();
    void Send(xcb_window_t window, uint8_t type, xcb_keycode_t code, uint16_t state);

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_window_t m_root = XCB_NONE;
    Held m_holding = Held::None;
};

// The key symbols the journeys press.
namespace XKey {
inline constexpr uint32_t Tab = 0xff09;
inline constexpr uint32_t Return = 0xff0d;
inline constexpr uint32_t Escape = 0xff1b;
inline constexpr uint32_t Home = 0xff50;
inline constexpr uint32_t Left = 0xff51;
inline constexpr uint32_t Up = 0xff52;
inline constexpr uint32_t Right = 0xff53;
inline constexpr uint32_t Down = 0xff54;
inline constexpr uint32_t End = 0xff57;
inline constexpr uint32_t Space = 0x20;
inline constexpr uint32_t F1 = 0xffbe; // F2 to F12 follow
inline constexpr uint32_t F4 = F1 + 3;
inline constexpr uint32_t F10 = F1 + 9;
inline constexpr uint32_t Menu = 0xff67; // the key that opens the focused control's menu
inline constexpr uint32_t Digit0 = 0x30; // Digit1 to Digit9 follow
inline constexpr uint32_t Digit5 = 0x35;
inline constexpr uint32_t Period = 0x2e;
inline constexpr uint32_t KeypadDecimal = 0xffae;
inline constexpr uint32_t BackSpace = 0xff08;
inline constexpr uint32_t LetterF = 0x66;
inline constexpr uint32_t LetterL = 0x6c;
inline constexpr uint32_t LetterN = 0x6e;
inline constexpr uint32_t LetterO = 0x6f;
inline constexpr uint32_t LetterP = 0x70;
inline constexpr uint32_t LetterV = 0x76;
inline constexpr uint32_t AltLeft = 0xffe9;
inline constexpr uint32_t ControlLeft = 0xffe3;
inline constexpr uint32_t ShiftLeft = 0xffe1;
inline constexpr uint32_t LetterG = 0x67;
inline constexpr uint32_t LetterH = 0x68;
inline constexpr uint32_t LetterS = 0x73;
} // namespace XKey
