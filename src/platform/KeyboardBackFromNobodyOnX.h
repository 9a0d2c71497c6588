#pragma once
#include "widgets/KeyboardWindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>

class KeyboardOwner;

// X's part of the program's keyboard owner. Without a window manager, when another program's
// window that holds the X keyboard focus goes away (a second copy of this program quits), X hands
// the focus to the screen's root window: no program holds the keyboard, and no window shows that
// it will take the next key. This tells the owner so, which has the program's window that was
// active last take the keyboard back, as though the user had activated it.
//
// Only when the keyboard went from this program to another client and from there to nobody: when
// it falls to nobody from the program's own window (a dialog or menu closing), the owner's own
// rules give it back. It never takes the focus from a window that holds it, and does nothing
// under a window manager, which gives the focus itself when a window closes. Only on X; elsewhere
// it is inert and plugs nothing into the owner.
class KeyboardBackFromNobodyOnX : public QAbstractNativeEventFilter, public KeyboardWindowSystem
{
public:
    explicit KeyboardBackFromNobodyOnX(KeyboardOwner& owner);
    ~KeyboardBackFromNobodyOnX() override;
    KeyboardBackFromNobodyOnX(const KeyboardBackFromNobodyOnX&) = delete;
    KeyboardBackFromNobodyOnX& operator=(const KeyboardBackFromNobodyOnX&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    bool NobodyHoldsTheKeyboard() const override;
    void GiveKeyboardTo(QWidget& window) override;

private:
    bool IsOurs(unsigned int xWindow) const;

    KeyboardOwner& m_owner;
    bool m_onX = false;
    // The keyboard left one of the program's windows for a window that is not the program's, and
    // has not come back.
    bool m_withAnotherClient = false;
};
