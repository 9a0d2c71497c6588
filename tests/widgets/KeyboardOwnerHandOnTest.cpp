#include "support/Patience.h"
#include "widgets/KeyboardOwner.h"
#include "widgets/SelectAllOnFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two sub-windows in an area, their controls written as letters: 'c' a check box, 't' a text box
// that selects its whole text on focus, 'l' a label (no control).
struct Hiding
{
    const char* name;
    const char* first;  // the active window's controls
    const char* second; // the other window's
    int hidden;         // the control of the active window that has the focus and is hidden (or
                        // disabled)
    int window;         // where the focus must go: the window
    int control;        // and its control
};

const Hiding kHidings[] = {
    // Qt moves the focus to the next control, a text box with its text selected: it goes on to
    // the first control that is no text box.
    {"past the text boxes to a check box", "cttc", "c", 0, 0, 3},
    {"the next check box kept", "tcct", "c", 1, 0, 2},
    // A window of text boxes only: the first, its text not selected.
    {"to a text box left unselected", "ttt", "c", 2, 0, 0},
    {"to the other window when none is left", "tl", "c", 0, 1, 0},
};

// A control disabled with the keyboard in it, as a scale badge that stands aside for the other.
const Hiding kDisablings[] = {
    {"to the other of its kind, past a text box", "ctc", "c", 0, 0, 2},
    {"where Qt's Tab step goes when none of its kind can take it", "ctl", "c", 0, 0, 1},
};

class AreaFocus : public testing::Test
{
protected:
    void Build(const Hiding& c)
    {
        area = new QMdiArea(&main);
        main.resize(800, 600);
        area->resize(main.size());
        area->show();
        // The owner goes with the area, as it would with the program.
        keeper = new KeyboardOwner(area);
        keeper->KeepArea(*area);
        for (const char* letters : {c.second, c.first}) {
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            std::vector<QWidget*> made;
            for (const char* l = letters; *l; ++l) {
                QWidget* control = nullptr;
                if (*l == 'c') {
                    control = new QCheckBox(QStringLiteral("on"));
                } else if (*l == 't') {
                    auto* box = new QLineEdit(QStringLiteral("100"));
                    SelectAllOnFocus::Install(box);
                    control = box;
                } else {
                    control = new QLabel(QStringLiteral("label"));
                }
                layout->addWidget(control);
                made.push_back(control);
            }
            windows.insert(windows.begin(), area->addSubWindow(content));
            controls.insert(controls.begin(), made);
            windows.front()->show();
        }
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main, kPatienceMs));
        area->setActiveSubWindow(windows[0]);
        Control(0, c.hidden)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), Control(0, c.hidden));
    }
    QWidget* Control(int window, int control)
    {
        return controls[static_cast<std::size_t>(window)][static_cast<std::size_t>(control)];
    }
    // Where a control is, as "window w, control c".
    std::string Place(const QWidget* widget) const
    {
        for (std::size_t w = 0; w < controls.size(); ++w)
            for (std::size_t c = 0; c < controls[w].size(); ++c)
                if (controls[w][c] == widget)
                    return "window " + std::to_string(w) + ", control " + std::to_string(c);
        return widget ? widget->metaObject()->className() : "nothing";
    }
    // Where the focus is once every queued step has run.
    static QWidget* Settled()
    {
        for (int turn = 0; turn < 5; ++turn)
            QTest::qWait(20);
        return QApplication::focusWidget();
    }

    QWidget main;
    QMdiArea* area = nullptr;
    KeyboardOwner* keeper = nullptr;
    std::vector<QMdiSubWindow*> windows;
    std::vector<std::vector<QWidget*>> controls;
};

TEST_F(AreaFocus, HidingTheActiveWindowsFocusedControlLeavesTheFocusWhereAStrayKeyChangesNoValue)
{
    for (const Hiding& c : kHidings) {
        SCOPED_TRACE(c.name);
        windows.clear();
        controls.clear();
        delete area;
        Build(c);
        Control(0, c.hidden)->hide();
        QWidget* focus = Settled();
        EXPECT_EQ(Place(focus), Place(Control(c.window, c.control)));
        EXPECT_EQ(area->activeSubWindow(), windows[static_cast<std::size_t>(c.window)]);
        if (auto* box = qobject_cast<QLineEdit*>(focus)) {
            EXPECT_FALSE(box->hasSelectedText());
            QTest::keyClick(box, Qt::Key_F);
            EXPECT_EQ(box->text(), QStringLiteral("100f")) << "a stray key replaces nothing";
        }
    }
}

TEST_F(AreaFocus, TheHandOnWaitsForTheWorkThatMovedTheFocusToEnd)
{
    bool busy = true;
    Build(kHidings[0]);
    keeper->SetBusy([&busy] { return busy; });
    Control(0, 0)->hide();
    QWidget* during = Settled();
    EXPECT_EQ(Place(during), Place(Control(0, 1))) << "Qt's own move, left alone while the work runs";
    busy = false;
    EXPECT_EQ(Place(Settled()), Place(Control(0, 3)));
}

TEST_F(AreaFocus, AMoveChosenWhileTheHandOnWaitsIsKept)
{
    bool busy = true;
    Build(kHidings[0]);
    keeper->SetBusy([&busy] { return busy; });
    Control(0, 0)->hide();
    ASSERT_EQ(Place(Settled()), Place(Control(0, 1)));
    // A command puts the keyboard in a box of its choice (a new component's value) before the
    // work ends.
    Control(0, 2)->setFocus(Qt::OtherFocusReason);
    busy = false;
    EXPECT_EQ(Place(Settled()), Place(Control(0, 2)));
}

TEST_F(AreaFocus, AControlDisabledWithTheKeyboardHandsItToTheOneOfItsKindBeside)
{
    for (const Hiding& c : kDisablings) {
        SCOPED_TRACE(c.name);
        windows.clear();
        controls.clear();
        delete area;
        Build(c);
        Control(0, c.hidden)->setEnabled(false);
        EXPECT_EQ(Place(Settled()), Place(Control(c.window, c.control)));
    }
}

TEST_F(AreaFocus, APartRedrawnByClosingAndOpeningGivesTheKeyboardBackToItsControl)
{
    struct Case
    {
        const char* name;
        bool inPart; // the keyboard is in the part redrawn
    };
    const Case cases[] = {
        {"where the person was typing", true},
        {"a control outside the part keeps it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.clear();
        controls.clear();
        delete area;
        Build({"", "ct", "c", 0, 0, 0});
        // A read-out panel of two boxes at the foot of the active window.
        auto* part = new QWidget;
        auto* layout = new QVBoxLayout(part);
        auto* box = new QLineEdit(QStringLiteral("1000"));
        layout->addWidget(box);
        layout->addWidget(new QLineEdit(QStringLiteral("2")));
        windows[0]->widget()->layout()->addWidget(part);
        QWidget* holder = c.inPart ? box : Control(0, 0);
        holder->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Settled(), holder);
        keeper->RedrawClosingAndOpening(*part, [part] {
            part->hide();
            Settled(); // a redraw that lets the event loop turn
            part->show();
        });
        EXPECT_EQ(Settled(), holder) << Place(QApplication::focusWidget());
    }
}

TEST_F(AreaFocus, AKeyTheWindowSystemHandsTheWindowWhileQtCountsNoneActiveMakesItActive)
{
    Build(kHidings[1]);
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QTest::keyClick(main.windowHandle(), Qt::Key_Shift);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(Place(Settled()), Place(Control(0, 1)));
}

} // namespace
