// The toolkit's dialogs as a person meets them on X (under xvfb-run at the screen size the entry
// gives, with QT_QPA_PLATFORM=xcb; skipped on other platforms), once with a window manager
// (openbox) and once with none, the program started once per entry on a new project: Open
// (Ctrl+O), Save As (Ctrl+S on the unsaved project) and a graph's picture are each opened again
// and again, the colour dialog, the message box, the print dialog and its printer properties a
// few times, and each frame, as the X server shows it once the dialog rests, must lie whole on the
// screen's work area. Then /proc/ and /dev/ are typed into the name box of Open and of Save As:
// the dialog lists those folders without reading a file (a read of /proc/kmsg by root never
// returns), and the program goes on; a watchdog ends the run with the step it hung in.
#include "files/MessageBoxService.h"
#include "graphs/common/painting/GraphHost.h"
#include "journeys/FramesOnX.h"
#include "journeys/JourneyOnX.h"
#include "journeys/SeededRun.h"
#include "journeys/UserInput.h"
#include "platform/ColourPicker.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Openings of each file dialog in one run: a third of them came out wrong when the dialogs were
// placed by the toolkit alone. The other dialogs of the toolkit, a few times each.
constexpr int kOpeningsOfEachFileDialog = 10;
constexpr int kOpeningsOfEachOtherDialog = 3;

// The folder typed and the dialog typed into now, for the watchdog's report.
std::atomic<const char*> g_folderTyped{""};
std::atomic<const char*> g_dialogTypedInto{""};
void ReportFileDialogHang(const char* why)
{
    std::fprintf(stderr, "The program %s after %s was typed into the name box of %s\n", why, g_folderTyped.load(),
                 g_dialogTypedInto.load());
    std::fflush(stderr);
}

// With a window manager (true) or none.
class PlatformDialogsOnX : public JourneyOnX, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        SetUpOnX(GetParam());
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_frames.Connected());
    }

    // Where X shows the dialog once it rests: shown, framed when a manager runs, and in the same
    // place for a tenth of a second. Null when it never rests.
    QRect RestingFrame(QWidget& dialog)
    {
        QRect last;
        int still = 0;
        const bool rested = QTest::qWaitFor(
            [&] {
                const FramesOnX::Shown shown = m_frames.Of(dialog);
                const bool ready = !shown.Frame.isNull() && (shown.Framed || !GetParam());
                still = ready && shown.Frame == last ? still + 1 : 0;
                last = shown.Frame;
                return still >= 10;
            },
            kPatienceMs);
        return rested ? last : QRect();
    }

    // The key pressed through X once the main window takes the keys, as a person presses it.
    std::function<void()> ByKey(uint32_t key)
    {
        return [this, key] {
            QWidget& main = Running().MainWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_keys.GetsTheKeys(main); }, kPatienceMs));
            EXPECT_EQ(m_keys.Press(key, KeysThroughX::Held::Ctrl), QString());
        };
    }

    // Opens a dialog of the class by `open` again and again; names each opening that showed no
    // such dialog, or one whose frame did not lie whole on the work area (one that cannot be made
    // small enough for it, its title bar along the top of it).
    QStringList OpeningsNotWhole(const QString& name, const char* className, const std::function<void()>& open,
                                 int times)
    {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList faults;
        for (int opening = 1; opening <= times; ++opening) {
            QRect frame;
            QSize least; // the least size of its frame
            bool answered = false;
            m_answers.On(QString::fromLatin1(className), [&](QWidget& dialog) {
                frame = RestingFrame(dialog);
                least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize()) + frame.size() - dialog.size();
                static_cast<QDialog&>(dialog).reject();
                answered = true;
            });
            open();
            static_cast<void>(
                QTest::qWaitFor([&] { return answered && QApplication::activeModalWidget() == nullptr; }, kPatienceMs));
            Settle();
            const QString which = QStringLiteral("%1, opening %2").arg(name).arg(opening);
            if (!answered || frame.isNull())
                faults << which + QStringLiteral(": no dialog rested on the screen");
            else if (least.width() > work.width() || least.height() > work.height()) {
                // Larger than the screen however small it is made: its title bar on the screen.
                if (frame.top() != work.top() || frame.left() < work.left() || frame.right() > work.right())
                    faults << QStringLiteral("%1, larger than the work area: frame at %2,%3")
                                  .arg(which)
                                  .arg(frame.x())
                                  .arg(frame.y());
            } else if (const QString fault = FrameNotWholeOn(work, which, frame); !fault.isEmpty()) {
                faults << fault;
            }
        }
        return faults;
    }

    // Opens the dialog by `open`, types each folder into its name box, as a person asks the dialog
    // what a folder holds, waits until the dialog has listed the folder, and closes it.
    void TypeFoldersIntoTheNameBox(const char* dialogName, const std::function<void()>& open)
    {
        bool answered = false;
        m_answers.On(QStringLiteral("QFileDialog"), [&](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* model = dialog.findChild<QFileSystemModel*>();
            EXPECT_NE(name, nullptr);
            EXPECT_NE(model, nullptr);
            for (const char* folder : {"/proc/", "/dev/"}) {
                if (!name || !model)
                    break;
                g_folderTyped = folder;
                g_dialogTypedInto = dialogName;
                bool listed = false;
                const QMetaObject::Connection loaded = QObject::connect(
                    model, &QFileSystemModel::directoryLoaded,
                    [&](const QString& path) { listed = listed || QDir(path) == QDir(QString::fromLatin1(folder)); });
                name->setFocus();
                name->selectAll();
                QTest::keyClicks(name, QString::fromLatin1(folder));
                EXPECT_TRUE(QTest::qWaitFor([&] { return listed; }, kPatienceMs)) << folder << " in " << dialogName;
                QObject::disconnect(loaded);
                Settle();
            }
            static_cast<QDialog&>(dialog).reject();
            answered = true;
        });
        open();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return answered && QApplication::activeModalWidget() == nullptr; }, kPatienceMs))
            << dialogName;
        Settle();
    }

    FramesOnX m_frames;
};

TEST_P(PlatformDialogsOnX, EachOpensWholeOnTheScreenAndTheFileDialogsReadNoFile)
{
    StartOnTheProject(QString());
    NewProjectWithTheWizard();
    QAction* picture = Running().Strip().Menus().mnuGraficoSalvaIndex->actions().value(0);
    ASSERT_NE(picture, nullptr);
    const std::function<void()> open = ByKey(XKey::LetterO);
    const std::function<void()> save = ByKey(XKey::LetterS);
    const std::function<void()> savePicture = [picture] { QTimer::singleShot(0, picture, &QAction::trigger); };
    QStringList faults = OpeningsNotWhole(QStringLiteral("Open"), "QFileDialog", open, kOpeningsOfEachFileDialog);
    faults << OpeningsNotWhole(QStringLiteral("Save As"), "QFileDialog", save, kOpeningsOfEachFileDialog);
    faults << OpeningsNotWhole(QStringLiteral("graph picture"), "QFileDialog", savePicture, kOpeningsOfEachFileDialog);

    // The colour dialog as the graphs' windows ask for it.
    QWidget& main = Running().MainWindow();
    const GraphHost services = Running().GraphServices();
    faults << OpeningsNotWhole(
        QStringLiteral("colour"), "QColorDialog",
        [&] { QTimer::singleShot(0, &main, [&] { services.colours->PickColour(Qt::red, &main); }); },
        kOpeningsOfEachOtherDialog);
    // The print dialog over the main window, as the report's printer is chosen, and the printer
    // properties window its Properties button opens (the printer here prints to a file: the
    // machine may have none).
    const std::function<void()> print = [&] {
        QTimer::singleShot(0, &main, [&] {
            QPrinter printer;
            QPrintDialog dialog(&printer, &main);
            dialog.exec();
        });
    };
    faults << OpeningsNotWhole(QStringLiteral("print"), "QPrintDialog", print, kOpeningsOfEachOtherDialog);
    faults << OpeningsNotWhole(
        QStringLiteral("printer properties"), "QPrintPropertiesDialog",
        [&] {
            m_answers.On(QStringLiteral("QPrintDialog"), [](QWidget& dialog) {
                auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
                EXPECT_TRUE(properties && properties->isEnabled());
                if (properties && properties->isEnabled())
                    properties->click();
                static_cast<QDialog&>(dialog).reject();
            });
            print();
        },
        kOpeningsOfEachOtherDialog);

    EXPECT_EQ(faults, QStringList());

    // Where the program hangs, it hangs for good: the watchdog ends the run and names the step.
    std::atomic<long long> progress{MillisecondsNow()};
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&progress] { progress = MillisecondsNow(); });
    beat.start(100);
    const Watchdog watchdog(progress, std::chrono::seconds(60), ReportFileDialogHang);
    TypeFoldersIntoTheNameBox("Open", open);
    TypeFoldersIntoTheNameBox("Save As", save);

    // A message box as the windows show one (last: the journey's own answer to the question
    // whether to save first is replaced here).
    EXPECT_EQ(OpeningsNotWhole(
                  QStringLiteral("message box"), "QMessageBox",
                  [&] {
                      QTimer::singleShot(0, &main, [&] {
                          services.messages->Show(QStringLiteral("?"), MessageBoxService::Icon::Exclamation,
                                                  MessageBoxService::Buttons::Ok);
                      });
                  },
                  kOpeningsOfEachOtherDialog),
              QStringList());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, PlatformDialogsOnX, testing::Values(true));
INSTANTIATE_TEST_SUITE_P(NoWindowManager, PlatformDialogsOnX, testing::Values(false));
