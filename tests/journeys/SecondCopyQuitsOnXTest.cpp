// Two copies of the program on one X display with no window manager: when the copy that holds the
// keyboard quits, X gives the focus to the screen's root, and the copy left must take the keyboard
// back at once, its active window outlined and its focus marked, before any key, wherever the
// pointer rests; a window of another client that holds the keyboard keeps it.
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "shell/MainMenus.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QRect>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// A plain window of another X client, which takes the keyboard focus as a program does.
class OtherClientWindow
{
public:
    OtherClientWindow() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        xcb_connection_t* c = m_connection.get();
        if (xcb_connection_has_error(c))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, 1300, 100, 200, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(c, m_window);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, m_window, XCB_CURRENT_TIME);
        // A round trip: the server has done all of it.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    xcb_window_t Id() const { return m_window; }

    // The window goes, as its program quits: X gives the focus to the root.
    void Close()
    {
        xcb_destroy_window(m_connection.get(), m_window);
        xcb_flush(m_connection.get());
        m_window = XCB_NONE;
    }

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    xcb_window_t m_window = XCB_NONE;
};

class SecondCopyQuitsOnX : public KeyboardJourneyOnX
{
protected:
    // The first copy, started on the project before the one the journey drives.
    std::unique_ptr<Program> StartTheFirstCopy(const QString& project)
    {
        m_window.arguments = QStringList{project, QStringLiteral("/s")};
        auto first = std::make_unique<Program>(m_setup, m_window);
        first->Start();
        first->MainWindow().resize(kInsideOnX);
        first->MainWindow().show();
        first->MainWindow().move(0, 0);
        static_cast<void>(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(first->MainWindow()); }, kPatienceMs));
        Settle();
        return first;
    }

    // The copy holds the X keyboard, is the active one, and shows it: its active window outlined
    // with the keyboard in it, and the screen showing what the control with the focus draws.
    void ExpectTakesTheKeys(mdiMainForm& main)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(main); }, kPatienceMs))
            << "it has not the X keyboard";
        EXPECT_TRUE(m_keys.GetsTheKeys(main));
        const auto outlined = [&main] {
            QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
            const QWidget* outline = active ? active->findChild<QWidget*>(QStringLiteral("activeWindowOutline"))
                                            : nullptr;
            const QWidget* focus = QApplication::focusWidget();
            return main.isActiveWindow() && outline && outline->isVisible() && focus && active->isAncestorOf(focus);
        };
        EXPECT_TRUE(QTest::qWaitFor(outlined, kPatienceMs)) << "no window outlined with the keyboard in it";
        EXPECT_TRUE(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kPatienceMs))
            << "the screen does not show what the windows draw";
    }
};

TEST_P(SecondCopyQuitsOnX, TheCopyLeftTakesTheKeyboardBackUnlessAnotherClientHoldsIt)
{
    const QString project = SavedProject();
    std::unique_ptr<Program> first = StartTheFirstCopy(project);
    mdiMainForm& firstMain = first->MainWindow();

    // The second copy takes the keyboard at its start and quits by File > Exit, with the pointer
    // resting outside the first copy's window (where it would follow it).
    StartOnTheProject(project);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(Running().MainWindow()); }, kPatienceMs));
    Running().MainWindow().move(kInsideOnX.width() + 50, 0);
    m_keys.RestThePointerIn(Running().MainWindow());
    Settle();
    EXPECT_EQ(Run(MenuStages(kFileMenu, [](const MainMenus& menus) { return menus.mnuFileEsce; })), QStringList());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Running().MainWindow().isVisible(); }, kPatienceMs));
    ExpectTakesTheKeys(firstMain);

    // Another client's window that holds the keyboard keeps it when a copy of the program closes;
    // once it goes, nobody holds the keyboard again, and the copy left takes it back.
    StartOnTheProject(project);
    OtherClientWindow other;
    ASSERT_NE(other.Id(), static_cast<xcb_window_t>(XCB_NONE)) << "no window of another client";
    ASSERT_EQ(m_keys.FocusHolder(), other.Id());
    Running().MainWindow().close();
    Settle();
    EXPECT_EQ(m_keys.FocusHolder(), other.Id()) << "the other client's window was robbed of the keyboard";
    EXPECT_FALSE(m_keys.HoldsTheFocus(firstMain));
    other.Close();
    ExpectTakesTheKeys(firstMain);

    // A copy in a process of its own takes the keyboard at its start and quits while the pointer
    // rests off the copy left's window, which then hears nothing from the server between the two:
    // on the bare screen, and just beside the window's corner.
    const QRect frame = firstMain.frameGeometry();
    for (const QPoint& rest : {QPoint(frame.right() + 400, frame.bottom() + 300), frame.bottomRight() + QPoint(2, 2)}) {
        SCOPED_TRACE(testing::Message() << "the pointer resting at " << rest.x() << "," << rest.y());
        m_keys.RestThePointerAt(rest);
        Settle();
        OtherClientWindow another;
        ASSERT_EQ(m_keys.FocusHolder(), another.Id());
        another.Close();
        ExpectTakesTheKeys(firstMain);
    }

    first->MainWindow().close();
    Settle();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(NoWindowManager, SecondCopyQuitsOnX, testing::Values(std::make_tuple(false, 0)), LanguageName);
