// Every dialog of the program opens whole on a small screen: the real program on X (under
// xvfb-run at the screen size the test is registered with, 1000 x 560 and 900 x 560, with
// QT_QPA_PLATFORM=xcb; skipped on other platforms), its main window filling the screen, once with
// a window manager (openbox) that frames the dialogs and once with none. Each dialog is opened as
// its command opens it, in the layout with the filter windows at the left and in the one with the
// separate graph windows, and its frame, as X has it once the dialog shows, must lie within the
// screen's work area.
#include "app/EveryProgramDialog.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/FramesOnX.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "journeys/WindowManagerOnX.h"
#include "results/SeparateGraphWindows.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuCommands.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QAction>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// With a window manager (true) or none.
class DialogsOnScreenOnX : public Journey, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        if (GetParam()) {
            m_manager = std::make_unique<WindowManagerOnX>();
            if (!m_manager->Installed())
                GTEST_SKIP() << m_manager->Problem().toStdString();
            ASSERT_EQ(m_manager->Problem(), QString());
        }
    }

    // The program on the project, its main window's frame filling the screen's work area.
    void StartFillingTheScreen(const QString& project)
    {
        m_window.screen = {}; // the real screen, as the program measures it
        m_window.arguments = {project, QStringLiteral("/s")};
        m_program = std::make_unique<Program>(m_setup, m_window);
        m_program->Start();
        mdiMainForm& main = m_program->MainWindow();
        main.show();
        if (GetParam())
            static_cast<void>(QTest::qWaitFor(
                [&] { return main.windowHandle() && !main.windowHandle()->frameMargins().isNull(); }, kPatienceMs));
        const QRect work = main.screen()->availableGeometry();
        const QMargins frame = main.windowHandle()->frameMargins();
        main.move(work.topLeft());
        main.resize(work.size().shrunkBy(frame));
        static_cast<void>(QTest::qWaitFor([&] { return main.windowHandle()->frameGeometry() == work; }, kPatienceMs));
        Settle();
    }

    // Closes a dialog, one that only its OK closes too.
    static void Dismiss(QWidget& dialog)
    {
        if (auto* box = qobject_cast<QDialog*>(&dialog))
            box->done(QDialog::Rejected);
        else
            dialog.close();
    }

    // Opens the dialog as `open` does and, once X shows it (framed, with a window manager, and
    // placed: its frame stays where it is for a moment), returns where its frame lies; closes it.
    QRect FrameOfDialogOpenedBy(const std::function<void()>& open)
    {
        m_answers.Pause();
        QRect frame;
        QRect last;
        int still = 0;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !frame.isNull())
                return;
            QWindow* window = dialog->windowHandle();
            const bool framed = !dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
            if (!window || !window->isExposed() || (GetParam() && framed && window->frameMargins().isNull()))
                return;
            const QRect now = window->frameGeometry();
            still = now == last ? still + 1 : 0;
            last = now;
            if (still < 5)
                return;
            frame = now;
            Dismiss(*dialog);
        });
        watcher.start();
        QTimer::singleShot(0, &Running().MainWindow(), open);
        static_cast<void>(QTest::qWaitFor(
            [&] { return !frame.isNull() && QApplication::activeModalWidget() == nullptr; }, kPatienceMs));
        watcher.stop();
        if (QWidget* dialog = QApplication::activeModalWidget())
            Dismiss(*dialog);
        Settle();
        m_answers.Resume();
        return frame;
    }

    // Opens each dialog and names each that did not open or opened not whole on the work area.
    QStringList DialogsNotWhole(const std::vector<std::pair<QString, std::function<void()>>>& dialogs)
    {
        const QRect work = Running().MainWindow().screen()->availableGeometry();
        QStringList faults;
        for (const auto& [name, open] : dialogs) {
            const QRect frame = FrameOfDialogOpenedBy(open);
            if (frame.isNull())
                faults << name + QStringLiteral(" did not open");
            else if (const QString fault = FrameNotWholeOn(work, name, frame); !fault.isEmpty())
                faults << fault;
        }
        return faults;
    }

    std::unique_ptr<WindowManagerOnX> m_manager;
};

TEST_P(DialogsOnScreenOnX, EveryDialogOpensWholeOnTheScreen)
{
    const QString project = SavedProject();
    ConfirmTheCrossoverDesignWithOk();
    StartFillingTheScreen(project);
    Program& program = Running();
    frmGrafici& results = *program.ResultsWindow().Window();
    std::vector<std::pair<QString, std::function<void()>>> dialogs;
    for (const ProgramDialog& dialog : EveryProgramDialog(program)) {
        // The polar diagram's properties open beside it: its tab is shown first.
        const bool polar = dialog.shows == QLatin1String("frmPolarGraphPreferences");
        dialogs.emplace_back(dialog.name, [&results, polar, open = dialog.open] {
            if (polar)
                results.imgTab_Click(1);
            open();
            results.imgTab_Click(0);
        });
    }
    EXPECT_EQ(DialogsNotWhole(dialogs), QStringList()) << "filter windows at the left";

    // The separate graph windows: the polar one stands below the filter windows at the left.
    QAction* separate = program.Strip().Menus().mnuVisualizzaFinestre;
    separate->setChecked(true);
    program.Commands().mnuVisualizzaFinestre_Click();
    Settle();
    ASSERT_NE(program.ResultsWindow().SeparateWindows().Polar(), nullptr);
    EXPECT_EQ(DialogsNotWhole({
                  {QStringLiteral("polar properties from the separate polar window"),
                   [&] { results.pgrpVerticale().ShowProperties(); }},
                  {QStringLiteral("impedance properties from the separate impedance window"),
                   [&] { results.BodeGraph1(1).ShowProperties(); }},
                  {QStringLiteral("response properties"), [&] { results.BodeGraph1(0).ShowProperties(); }},
              }),
              QStringList())
        << "separate graph windows";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, DialogsOnScreenOnX, testing::Values(true));
INSTANTIATE_TEST_SUITE_P(NoWindowManager, DialogsOnScreenOnX, testing::Values(false));
