/*
 * Turns a Qt key press into a key code with modifier bits and maps that pair to a command or a
 * menu. ShortcutKeyOf makes the pair; CommandOfKey and OpensMenu read nothing else, and
 * IsCommandKey joins their answers. A key that matches no range keeps code 0, which has no
 * command.
 */
#include "shell/ShortcutKey.h"

namespace {

constexpr int kLetterA = 65;
constexpr int kLetterZ = 90;
constexpr int kF1 = 112;

} // namespace

ShortcutKey ShortcutKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    ShortcutKey key;
    // Qt numbers its letters and function keys in sequence, so the distance from the first one
    // carries over: Qt::Key_F3 lies 2 past Key_F1 and gives 114.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        key.KeyCode = kLetterA + (qtKey - Qt::Key_A);
    else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        key.KeyCode = qtKey; // the digit codes are the same
    else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        key.KeyCode = kF1 + (qtKey - Qt::Key_F1);
    else if (qtKey == Qt::Key_Question)
        key.KeyCode = QuestionMarkKeyCode;
    if (modifiers & Qt::ShiftModifier)
        key.Shift |= ShiftBit;
    if (modifiers & Qt::ControlModifier)
        key.Shift |= CtrlBit;
    if (modifiers & Qt::AltModifier)
        key.Shift |= AltBit;
    return key;
}

ShortcutCommand CommandOfKey(ShortcutKey key)
{
    // Shift and Alt are not looked at here, so Ctrl+Shift+S still saves.
    const bool ctrl = (key.Shift & CtrlBit) != 0;
    switch (key.KeyCode) {
    case 'N':
        return ctrl ? ShortcutCommand::NewProject : ShortcutCommand::None;
    case 'O':
        return ctrl ? ShortcutCommand::Open : ShortcutCommand::None;
    case 'S':
        return ctrl ? ShortcutCommand::Save : ShortcutCommand::None;
    case 'P':
        return ctrl ? ShortcutCommand::Print : ShortcutCommand::None;
    case kF1:
        return ShortcutCommand::Help;
    case kF1 + 1:
        return ShortcutCommand::DriversTable;
    case kF1 + 2:
        return ShortcutCommand::CrossoverDesign;
    case kF1 + 3:
        return ShortcutCommand::ListeningGeometry;
    // The compensation item shows F6; F5 opens it as it always did.
    case kF1 + 4:
    case kF1 + 5:
        return ShortcutCommand::Compensation;
    case kF1 + 6:
        return ShortcutCommand::Properties;
    // This is F9; F8 would be kF1 + 7, has no case and ends in None.
    case kF1 + 8:
        return ShortcutCommand::ClearCurves;
    default:
        return ShortcutCommand::None;
    }
}

bool OpensMenu(ShortcutKey key)
{
    const bool alt = (key.Shift & AltBit) != 0;
    if (alt && key.KeyCode >= kLetterA && key.KeyCode <= kLetterZ)
        return true;
    return alt && (key.Shift & ShiftBit) != 0 && key.KeyCode == QuestionMarkKeyCode;
}

bool IsCommandKey(ShortcutKey key) { return OpensMenu(key) || CommandOfKey(key) != ShortcutCommand::None; }
