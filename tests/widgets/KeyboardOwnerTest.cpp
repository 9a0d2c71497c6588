#include "support/Patience.h"
#include "widgets/KeyboardOwner.h"
#include "widgets/KeyboardWindowSystem.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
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

// One program's main window and its owner, and the windows a test opens over it.
class KeyboardOwnerOfOne : public testing::Test
{
protected:
    KeyboardOwnerOfOne()
    {
        main.resize(400, 300);
        owner.SetMainWindow(main);
    }

    static void Open(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    }
    // Once every queued step has run, and what the window system did with it.
    static void Settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            QTest::qWait(20);
    }

    QWidget main;
    KeyboardOwner owner;
};

TEST_F(KeyboardOwnerOfOne, TheMainWindowTakesTheKeysAsItOpensThoughTheWindowSystemGivesThemNobody)
{
    // Without a window manager X gives a window it shows no keyboard. The offscreen platform gives
    // it to every window it shows but a tool tip: shown as one, the main window stands for it.
    QWidget before;
    Open(before);
    main.setWindowFlags(Qt::ToolTip);
    main.show();
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST_F(KeyboardOwnerOfOne, AWindowShowsTheMarkOfItsFocusedControlFromItsOpening)
{
    Open(main);
    QDialog dialog(&main);
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QCheckBox(QStringLiteral("first"));
    layout->addWidget(first);
    layout->addWidget(new QCheckBox(QStringLiteral("second")));
    Open(dialog);
    Settle();
    ASSERT_EQ(QApplication::focusWidget(), first);
    const QImage atOpening = first->grab().toImage();
    first->clearFocus();
    EXPECT_NE(atOpening, first->grab().toImage()) << "the focused control shows no mark";
}

TEST_F(KeyboardOwnerOfOne, AWindowOpensOnTheChosenOptionOfAGroupAndLeavesAClickWhereItWasMade)
{
    struct Case
    {
        const char* name;
        int chosen;  // the option chosen as the window opens; -1 none
        int opensOn; // the option with the keyboard then
    };
    const Case cases[] = {
        {"the chosen option, not the first", 2, 2},
        {"the first where none is chosen", -1, 0},
    };
    Open(main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog(&main);
        auto* layout = new QVBoxLayout(&dialog);
        std::array<QRadioButton*, 3> options{};
        for (QRadioButton*& option : options) {
            option = new QRadioButton(QStringLiteral("option"));
            layout->addWidget(option);
        }
        if (c.chosen >= 0)
            options.at(static_cast<std::size_t>(c.chosen))->setChecked(true);
        Open(dialog);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), options.at(static_cast<std::size_t>(c.opensOn)));
        // Inside the window the person's move stays where it was made.
        options[1]->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), options[1]);
        dialog.hide();
        Settle();
    }
}

TEST_F(KeyboardOwnerOfOne, AClosingDialogGivesTheKeysBackToTheWindowUnderIt)
{
    // While the dialog was open another window took the keyboard: without a window manager X
    // hands it to whatever window lies under the pointer when the dialog goes.
    Open(main);
    QDialog under(&main);
    QWidget elsewhere;
    for (QWidget* back : std::array<QWidget*, 2>{&under, &main}) {
        SCOPED_TRACE(back == &main ? "the main window" : "the dialog under it");
        if (back == &under)
            Open(under);
        QDialog closing(back);
        Open(closing);
        Open(elsewhere);
        closing.hide();
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), back);
        under.hide();
        elsewhere.hide();
        Settle();
    }
}

} // namespace
