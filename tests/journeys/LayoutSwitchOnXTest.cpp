// The layout switch as a person sees it on a Linux desktop: the real program on X (under
// xvfb-run, with QT_QPA_PLATFORM=xcb; skipped on other platforms), the View menu opened by a
// click on its button and the switch chosen by a click on its item, again and again. After each
// switch what X shows of the main window must be what the windows draw afresh: the new layout,
// with the closed menu gone.
#include "journeys/JourneyFixture.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"

#include <QGuiApplication>
#include <QTest>

namespace {

class LayoutSwitchOnX : public Journey
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        // A blinking text cursor would make the screen and a drawing differ by a stroke.
        QApplication::setCursorFlashTime(0);
    }
};

TEST_F(LayoutSwitchOnX, EachSwitchByTheMenuShowsTheNewLayoutWithTheMenuGone)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project});
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F3); // the View menu comes with a design
    QWidget& main = Running().MainWindow();
    main.move(0, 0);
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs))
        << "the screen differs before any switch";

    for (int use = 1; use <= 6; ++use) {
        const bool separate = use % 2 == 1;
        EXPECT_TRUE(ChooseTheLayoutItemByMouse()) << "the menu never showed, use " << use;
        EXPECT_EQ(Running().Strip().Menus().mnuVisualizzaFinestre->isChecked(), separate) << "use " << use;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "use " << use;
        static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
        EXPECT_EQ(PixelsUnlikeAFreshDrawing(main), 0) << "use " << use << (separate ? ", separate" : ", column");
    }
}

} // namespace
