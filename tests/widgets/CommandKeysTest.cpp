#include "support/Patience.h"
#include "widgets/DialogMenuKeys.h"
#include "widgets/KeyPreview.h"
#include "widgets/SelectAllOnFocus.h"
#include "widgets/ShortcutHandler.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shortcuts whose command keys are Alt with a letter, F4 and Ctrl+S.
struct FewCommandKeys : ShortcutHandler
{
    void GestioneShortcut(int key, Qt::KeyboardModifiers) override
    {
        if (key != Qt::Key_Alt && key != Qt::Key_Control && key != Qt::Key_Shift)
            passed.push_back(key);
    }
    bool CommandKey(int key, Qt::KeyboardModifiers modifiers) const override
    {
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        return (letter && modifiers == Qt::AltModifier) || key == Qt::Key_F4
            || (key == Qt::Key_S && modifiers == Qt::ControlModifier);
    }
    std::vector<int> passed;
};

struct KeyCase
{
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool command; // a command key: the box keeps its text
};

const KeyCase kKeyCases[] = {
    {"Alt+F", Qt::Key_F, Qt::AltModifier, true},      {"Alt+G", Qt::Key_G, Qt::AltModifier, true},
    {"F4", Qt::Key_F4, Qt::NoModifier, true},         {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, true},
    {"f", Qt::Key_F, Qt::NoModifier, false},          {"7", Qt::Key_7, Qt::NoModifier, false},
    {"Shift+G", Qt::Key_G, Qt::ShiftModifier, false},
};

// The text a box holds after the key, pressed with the box's whole text selected.
QString AfterKey(QLineEdit& box, const KeyCase& c)
{
    box.setText(QStringLiteral("100"));
    box.selectAll();
    QTest::keyClick(&box, c.key, c.modifiers);
    return box.text();
}

TEST(KeyPreview, ACommandKeyReachesTheShortcutsOnlyAndAnyOtherKeyTheBoxToo)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    FewCommandKeys shortcuts;
    new KeyPreview(window, shortcuts);
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        shortcuts.passed.clear();
        const QString text = AfterKey(*box, c);
        EXPECT_EQ(shortcuts.passed, std::vector<int>{c.key}) << "every key is passed once";
        EXPECT_EQ(text == QStringLiteral("100"), c.command) << text.toStdString();
    }
}

TEST(DialogMenuKeys, AltWithALetterTypesNothingInADialog)
{
    DialogMenuKeys menuKeys;
    qApp->installEventFilter(&menuKeys);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit;
    layout->addWidget(box);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kPatienceMs));
    box->setFocus();
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        const bool altLetter = c.modifiers == Qt::AltModifier;
        // The other keys the dialog's box takes as it always did (F4 and Ctrl+S type nothing).
        const bool typed = c.modifiers == Qt::NoModifier ? c.key != Qt::Key_F4 : c.modifiers == Qt::ShiftModifier;
        EXPECT_EQ(AfterKey(*box, c) != QStringLiteral("100"), typed && !altLetter);
    }

    // Outside a dialog the key is left to the window.
    QWidget window;
    auto* free = new QLineEdit(&window);
    EXPECT_EQ(AfterKey(*free, kKeyCases[0]), QStringLiteral("f"));
}

} // namespace
