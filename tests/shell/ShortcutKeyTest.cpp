/*
 * Checks the path from a Qt key press to what the program does with it. ShortcutKeyOf turns the Qt
 * key and modifiers into a key code and a set of modifier bits, and CommandOfKey and OpensMenu
 * each read that pair on their own. The first test runs whole presses through all three; the
 * second pins the numbers in between.
 */
#include "shell/ShortcutKey.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    ShortcutCommand command;
    // Separate from the command because one press can give both, as Ctrl+Alt+P does.
    bool opensMenu;
};

} // namespace

TEST(ShortcutKey, MapsQtKeysToTheCommandsAndTheMenuKeys)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // The rows show three rules. N, O, S and P need Ctrl, and a further Shift or Alt does not stop
    // the command. The function keys act whatever modifiers are held. Menus open on Alt with a
    // letter, or with the question mark if Shift is held too, but not on Alt with a digit.
    const KeyCase cases[] = {
        {"Ctrl+N", Qt::Key_N, ctrl, ShortcutCommand::NewProject, false},
        {"Ctrl+O", Qt::Key_O, ctrl, ShortcutCommand::Open, false},
        {"Ctrl+S", Qt::Key_S, ctrl, ShortcutCommand::Save, false},
        {"Ctrl+P", Qt::Key_P, ctrl, ShortcutCommand::Print, false},
        {"Ctrl+Shift+S", Qt::Key_S, ctrl | shift, ShortcutCommand::Save, false},
        {"N alone", Qt::Key_N, none, ShortcutCommand::None, false},
        {"Shift+O", Qt::Key_O, shift, ShortcutCommand::None, false},
        {"F1", Qt::Key_F1, none, ShortcutCommand::Help, false},
        {"Shift+F2", Qt::Key_F2, shift, ShortcutCommand::DriversTable, false},
        {"Ctrl+F2", Qt::Key_F2, ctrl, ShortcutCommand::DriversTable, false},
        {"Alt+F3", Qt::Key_F3, alt, ShortcutCommand::CrossoverDesign, false},
        {"F4", Qt::Key_F4, none, ShortcutCommand::ListeningGeometry, false},
        {"F5", Qt::Key_F5, none, ShortcutCommand::Compensation, false},
        {"F6, the key the item shows", Qt::Key_F6, none, ShortcutCommand::Compensation, false},
        {"F7", Qt::Key_F7, ctrl | alt | shift, ShortcutCommand::Properties, false},
        {"F8", Qt::Key_F8, none, ShortcutCommand::None, false},
        {"F9", Qt::Key_F9, shift, ShortcutCommand::ClearCurves, false},
        {"Alt+F", Qt::Key_F, alt, ShortcutCommand::None, true},
        {"Alt+A", Qt::Key_A, alt, ShortcutCommand::None, true},
        {"Alt+Z", Qt::Key_Z, alt, ShortcutCommand::None, true},
        {"Ctrl+Alt+P opens a menu and prints", Qt::Key_P, ctrl | alt, ShortcutCommand::Print, true},
        {"Alt+Shift+?", Qt::Key_Question, alt | shift, ShortcutCommand::None, true},
        {"Alt+? without Shift", Qt::Key_Question, alt, ShortcutCommand::None, false},
        {"Alt+1", Qt::Key_1, alt, ShortcutCommand::None, false},
        {"F alone", Qt::Key_F, none, ShortcutCommand::None, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ShortcutKey key = ShortcutKeyOf(c.key, c.modifiers);
        EXPECT_EQ(CommandOfKey(key), c.command);
        EXPECT_EQ(OpensMenu(key), c.opensMenu);
    }
}

TEST(ShortcutKey, GivesTheVirtualKeyCodesAndModifierBits)
{
    // The function keys run on from 112, so F9 is 112 + 8 = 120.
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_F1, Qt::NoModifier).KeyCode, 112);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_F9, Qt::NoModifier).KeyCode, 120);
    // This is the code of a key, not of the character, which would be 63; the letters below do
    // equal their capital's character code.
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_Question, Qt::NoModifier).KeyCode, 219);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_A, Qt::NoModifier).KeyCode, 65);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_Z, Qt::NoModifier).KeyCode, 90);
    // A key without a translation gives 0 and so can match no command.
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_Escape, Qt::NoModifier).KeyCode, 0);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_A, Qt::ShiftModifier).Shift, 1);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_A, Qt::ControlModifier).Shift, 2);
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_A, Qt::AltModifier).Shift, 4);
    // The bits add up: 1 for Shift, 2 for Ctrl and 4 for Alt make 7.
    EXPECT_EQ(ShortcutKeyOf(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier).Shift, 7);
}
