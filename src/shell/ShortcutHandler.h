#pragma once
#include <Qt>

// The program's keyboard shortcuts as the windows reach them: every key pressed in a window that
// previews its keys (the filter windows, the results window, the menu bar) is passed here before
// the focused control sees it. The handler runs the shortcut, if any; it never changes or eats the
// key. The key and modifiers are Qt's; the handler maps them to its own key codes.
class ShortcutHandler
{
public:
    virtual ~ShortcutHandler() = default;
    virtual void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) = 0;
};

// Passes the keys on to the handler set last; until one is set, keys do nothing. For windows that
// are built before the program's handler.
class ShortcutRelay : public ShortcutHandler
{
public:
    void SetTarget(ShortcutHandler* target) { m_target = target; }
    void GestioneShortcut(int key, Qt::KeyboardModifiers modifiers) override
    {
        if (m_target)
            m_target->GestioneShortcut(key, modifiers);
    }

private:
    ShortcutHandler* m_target = nullptr;
};
