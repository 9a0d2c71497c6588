#include "support/Patience.h"
#include "widgets/KeyboardOwner.h"
#include "widgets/KeyboardWindowSystem.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The window system as a test sets it: whether nobody holds its keyboard, and the windows given
// it.
class FakeWindowSystem : public KeyboardWindowSystem
{
public:
    bool NobodyHoldsTheKeyboard() const override { return nobody; }
    void GiveKeyboardTo(QWidget& window) override { given = window.objectName().toStdString(); }

    bool nobody = true;
    std::string given;
};

// Two programs in one process, as a test runs two copies: each with its owner and main window.
class KeyboardOwnerOfTwo : public testing::Test
{
protected:
    KeyboardOwnerOfTwo()
    {
        first.setObjectName(QStringLiteral("first"));
        second.setObjectName(QStringLiteral("second"));
        firstOwner.SetMainWindow(first);
        secondOwner.SetMainWindow(second);
        firstOwner.Plug(&system);
    }

    static void Activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    }
    // What the window system was asked once every queued step has run.
    std::string Given()
    {
        for (int turn = 0; turn < 5; ++turn)
            QTest::qWait(20);
        return system.given;
    }

    FakeWindowSystem system;
    QWidget first;
    QWidget second;
    KeyboardOwner firstOwner;
    KeyboardOwner secondOwner;
};

TEST_F(KeyboardOwnerOfTwo, EachKeepsTheWindowsOfItsOwnProgram)
{
    QDialog overFirst(&first);
    QDialog overSecond(&second);
    QWidget ofNoProgram;
    EXPECT_TRUE(firstOwner.BelongsHere(first));
    EXPECT_TRUE(firstOwner.BelongsHere(overFirst));
    EXPECT_FALSE(firstOwner.BelongsHere(second));
    EXPECT_FALSE(firstOwner.BelongsHere(overSecond));
    EXPECT_TRUE(secondOwner.BelongsHere(overSecond));
    EXPECT_FALSE(secondOwner.BelongsHere(overFirst));
    // A window of no main window (a message box of no owner) is every program's.
    EXPECT_TRUE(firstOwner.BelongsHere(ofNoProgram));
    EXPECT_TRUE(secondOwner.BelongsHere(ofNoProgram));
}

TEST_F(KeyboardOwnerOfTwo, TheKeyboardFallenToNobodyGoesBackToTheProgramsWindowActiveLast)
{
    struct Case
    {
        const char* name;
        bool nobody;       // nobody holds the window system's keyboard when the step runs
        bool secondLast;   // the other program's window was active last
        const char* given; // the window given the keyboard; "" none
    };
    const Case cases[] = {
        {"the window active last", true, false, "first"},
        {"never robbed from a window that holds it", false, false, ""},
        {"the other program's window is not the program's", true, true, "first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system.nobody = c.nobody;
        Activate(first);
        if (c.secondLast)
            Activate(second);
        static_cast<void>(Given());
        system.given.clear();
        firstOwner.KeyboardFellToNobody();
        EXPECT_EQ(Given(), c.given);
    }
}

TEST_F(KeyboardOwnerOfTwo, TheKeyboardIsTakenBackOnceTheProgramsWorkIsOver)
{
    bool busy = true;
    firstOwner.SetBusy([&busy] { return busy; });
    Activate(first);
    firstOwner.KeyboardFellToNobody();
    EXPECT_EQ(Given(), "");
    busy = false;
    EXPECT_EQ(Given(), "first");
}

} // namespace
