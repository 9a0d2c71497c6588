// A drag of the main window's corner as a person makes it on a Linux desktop: the real program on
// X (under xvfb-run, with QT_QPA_PLATFORM=xcb; skipped on other platforms), its sizes asked for by
// another client of the X server, as a window manager does, several at a time. Once the drag has
// rested, what X shows of the main window must be what the windows draw afresh: the windows laid
// out for the last size, and the graphs on their exact traces.
#include "app/Program.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/EnvironmentIndex.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "journeys/WindowChecks.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/OutsideSizeRequests.h"
#include "support/ShownBodeGraphs.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <vector>

namespace {

class ResizeOnX : public Journey
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        // A blinking text cursor would make the screen and a drawing differ by a stroke.
        QApplication::setCursorFlashTime(0);
    }

    // Asks for the main window's size from outside, as a window manager does, and waits until the
    // windows are laid out for it and the screen shows what they draw.
    void SizeFromOutside(OutsideSizeRequests& windowManager, QSize size)
    {
        mdiMainForm& main = Running().MainWindow();
        windowManager.Ask(main, size);
        windowManager.Send();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main.size() == size; }, kScreenWaitMs));
        static_cast<void>(QTest::qWaitFor([&] { return WindowFaults(Running()).isEmpty(); }, kScreenWaitMs));
        static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
    }
    std::vector<QRect> Places()
    {
        std::vector<QRect> places;
        for (QMdiSubWindow* sub : Running().MainWindow().mdiArea()->subWindowList(QMdiArea::CreationOrder))
            places.push_back(sub->geometry());
        return places;
    }
};

TEST_F(ResizeOnX, ADragOfTheCornerRestsWithTheScreenShowingTheNewLayout)
{
    OutsideSizeRequests windowManager;
    ASSERT_TRUE(windowManager.Connected());
    StartProgram({SavedProject()});
    for (int step = 0; step < 4; ++step)
        PressKeyIn(ControlsOf(Filter(1)).txtZ[1], Qt::Key_Up); // traces that a resize shows stretched first
    mdiMainForm& main = Running().MainWindow();
    main.move(0, 0);
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs))
        << "the screen differs before the drag";

    // Narrower and lower, three sizes a turn, each turn sent while the last may still be laid out.
    QSize last;
    for (int step = 1; step <= 8; ++step) {
        for (int k = 0; k < 3; ++k) {
            last = QSize(1280 - 5 * (3 * step + k - 2), 800 - 5 * (3 * step + k - 2));
            windowManager.Ask(main, last);
        }
        windowManager.Send();
        static_cast<void>(QTest::qWaitFor([&] { return main.size() == last; }, kScreenWaitMs));
    }
    ASSERT_EQ(main.size(), last);
    // The window takes the size first and lays the windows out for it once the batch has ended.
    static_cast<void>(QTest::qWaitFor([&] { return WindowFaults(Running()).isEmpty(); }, kScreenWaitMs));
    EXPECT_EQ(WindowFaults(Running()), QStringList());
    EXPECT_TRUE(QTest::qWaitFor([] { return !AShownBodeGraphIsStretched(); }, kScreenWaitMs))
        << "the graphs never rest";
    static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
    EXPECT_EQ(PixelsUnlikeAFreshDrawing(main), 0) << "at " << last.width() << " x " << last.height();
}

// The separate graph windows entered from the row of filter windows along the bottom, then the main
// window made smaller and as large as before: each step shows every window, none under another,
// and the screen what the windows draw; the grow back brings every window back where it was.
TEST_F(ResizeOnX, SeparateWindowsFromTheRowThroughAShrinkAndAGrowBack)
{
    OutsideSizeRequests windowManager;
    ASSERT_TRUE(windowManager.Connected());
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartProgram({project});
    Running().Core().State.Environment(EnvLayout) = Variant::Integer32(ModoFiltriInFondo);
    ExitProgram();
    StartProgram({project});
    ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), ModoFiltriInFondo);
    mdiMainForm& main = Running().MainWindow();
    main.move(0, 0);
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F3); // the View menu comes with a design
    Settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs))
        << "the screen differs in the row layout";

    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();
    ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), ModoFinestreSeparate);
    EXPECT_EQ(WindowFaults(Running()), QStringList()) << "from the row";
    static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
    EXPECT_EQ(PixelsUnlikeAFreshDrawing(main), 0) << "from the row";
    const QSize large = main.size();
    const std::vector<QRect> installed = Places();

    SizeFromOutside(windowManager, QSize(1000, 560));
    EXPECT_EQ(WindowFaults(Running()), QStringList()) << "shrunk";
    EXPECT_EQ(PixelsUnlikeAFreshDrawing(main), 0) << "shrunk";

    SizeFromOutside(windowManager, large);
    EXPECT_EQ(WindowFaults(Running()), QStringList()) << "grown back";
    EXPECT_EQ(PixelsUnlikeAFreshDrawing(main), 0) << "grown back";
    EXPECT_EQ(Places(), installed);
}

} // namespace
