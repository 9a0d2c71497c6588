#pragma once

class QWidget;

// What only the window system knows of its keyboard, for the program's keyboard owner
// (KeyboardOwner.h): the platform layer plugs it in where it can ask (X with no window manager),
// and tells the owner when the keyboard fell to nobody from another program's window.
class KeyboardWindowSystem
{
public:
    virtual ~KeyboardWindowSystem() = default;

    // Whether no window holds the window system's keyboard now and no window manager hands it
    // out: then the program may take it without robbing another program's window.
    virtual bool NobodyHoldsTheKeyboard() const = 0;
    // Gives the window the window system's keyboard focus now; the owner then asks Qt to follow.
    virtual void GiveKeyboardTo(QWidget& window) = 0;
};
