#pragma once
#include <Qt>

// A key as the shortcut handler reads it: the virtual-key code (letters 65 to 90, F1 112 to F12
// 123, "?" 219) and the modifier bits (1 Shift, 2 Ctrl, 4 Alt). A key without a code gets 0.
struct ShortcutKey
{
    int KeyCode = 0;
    int Shift = 0;
};

inline constexpr int ShiftBit = 1;
inline constexpr int CtrlBit = 2;
inline constexpr int AltBit = 4;
inline constexpr int QuestionMarkKeyCode = 219;

ShortcutKey ShortcutKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The commands that have a key.
enum class ShortcutCommand {
    None,
    NewProject,
    Open,
    Save,
    Print,
    Help,
    DriversTable,
    CrossoverDesign,
    ListeningGeometry,
    Compensation,
    Properties,
    ClearCurves,
};

// The command of a key: Ctrl+N, O, S, P; the function keys whatever the modifiers.
ShortcutCommand CommandOfKey(ShortcutKey key);
// Whether the key opens a menu of the menu bar by its access letter: Alt with a letter, or Alt
// and Shift with "?".
bool OpensMenu(ShortcutKey key);
// Whether the key opens a menu or has a command: such a key does nothing else.
bool IsCommandKey(ShortcutKey key);
