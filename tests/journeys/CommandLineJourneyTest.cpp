#include "engine/AppState.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmSplashScreen.h"
#include "support/Patience.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// The real program started with a project file named on its command line as a desktop or a shell
// passes it. The boxes it shows are noted by their text and closed.
class CommandLineJourney : public Journey
{
protected:
    CommandLineJourney()
    {
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            m_boxes << box.text();
            box.close();
        });
    }

    // A copy of a project file of the format `fixture` at `path` under the home, its folders made.
    QString ProjectAt(const QString& path, const char* fixture)
    {
        const QString full = m_home.filePath(path);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(full).path()));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + QLatin1String(fixture), full));
        return full;
    }

    // The boxes shown, but the one that says once that the windowing system cannot fade the splash.
    QStringList Boxes() const
    {
        QStringList boxes = m_boxes;
        boxes.removeIf([](const QString& text) { return text.contains(QLatin1String("translucent")); });
        return boxes;
    }

    QStringList m_boxes;
};

} // namespace

// Each path opens its project whole, whatever ".qmt" or ".tarvo" its folders and name hold before
// its end, quoted or in pieces, with the switch before it or after it; a path that names no file
// is named in a box, and the program starts as without it.
TEST_F(CommandLineJourney, EveryNamedFileOpensOrABoxNamesIt)
{
    const QString spaced = ProjectAt("old.qmt backup/Speaker.qmt.tarvo", "new-project.tarvo");
    const QString doubled = ProjectAt("old.qmt backup/Speaker.qmt.qmt", "new-project.qmt");
    const QString inTarvoFolder = ProjectAt("box.tarvo/Box.qmt", "new-project.qmt");
    const QString blanks = ProjectAt("a b/c d.tarvo", "new-project.tarvo");
    const QString missing = m_home.filePath("old.qmt backup/Missing.qmt");
    struct Case
    {
        const char* name;
        QStringList arguments; // the start appends "/s"
        QString opens;         // empty: nothing opens, a box names `missing`
    };
    const Case cases[] = {
        {"quoted by the desktop", {'"' + spaced + '"'}, spaced},
        {"switch before", {QStringLiteral("/s"), doubled}, doubled},
        {"switch before in capitals", {QStringLiteral("/S"), inTarvoFolder}, inTarvoFolder},
        {"unquoted, in pieces", blanks.split(u' '), blanks},
        {"missing", {missing}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        StartProgram(c.arguments);
        const AppState& state = Running().Core().State;
        EXPECT_TRUE(Running().MainWindow().isVisible());
        if (c.opens.isEmpty()) {
            ASSERT_EQ(Boxes().size(), 1);
            EXPECT_TRUE(Boxes()[0].endsWith("File: " + missing)) << Boxes()[0].toStdString();
            EXPECT_EQ(state.ProgettoCorrente.Aperto, RecordFalse);
        } else {
            EXPECT_EQ(Boxes(), QStringList());
            EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
            EXPECT_EQ(state.FileProgettoCorrente, c.opens);
            EXPECT_EQ(Running().Strip().ProjectName(), QFileInfo(c.opens).completeBaseName());
        }
        // Exited without a project to keep: the next row starts as the first did.
        Running().Core().State.ProgettoCorrente.Aperto = RecordFalse;
        ExitProgram();
    }
}

// Something in a project file's place that is no file - a named pipe, a link to a device - chosen in
// File > Open gets the box the command line gives for it, and the open project stays as it was. (A
// folder chosen there is opened by the dialog itself, as a folder.)
TEST_F(CommandLineJourney, FileOpenOfWhatIsNoFileTellsAsTheCommandLineDoes)
{
    struct Case
    {
        const char* name;
        std::function<bool(const QString& path)> make;
    };
    const Case cases[] = {
        {"a named pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a link to a device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_home.filePath(QStringLiteral("odd %1/Speaker.qmt").arg(c.name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(c.make(path));

        m_boxes.clear();
        StartProgram({path});
        const QStringList commandLineBoxes = Boxes();
        ASSERT_EQ(commandLineBoxes.size(), 1);
        EXPECT_TRUE(commandLineBoxes[0].endsWith("File: " + path)) << commandLineBoxes[0].toStdString();

        NewProjectWithTheWizard();
        const Progetto before = Running().Core().State.ProgettoCorrente;
        m_boxes.clear();
        OpenWithCtrlO(path);
        Settle();
        EXPECT_EQ(Boxes(), commandLineBoxes);
        EXPECT_EQ(RecordDifferences(before, Running().Core().State.ProgettoCorrente), QStringList());
        ExitProgram();
    }
}

// A start slowed on purpose, as a busy machine slows it: the event loop is held at one step of the
// start, turning, until the splash window has closed on its own timer and faded out. The file named
// on the command line opens all the same, and nothing else is said.
TEST_F(CommandLineJourney, ASlowedStartStillOpensItsNamedFile)
{
    const QString project = ProjectAt("slow start/Speaker.qmt.qmt", "new-project.qmt");
    // Held nowhere; after the splash shows; before the main window is placed (its own turn of the
    // loop); right before the start document.
    for (const char* heldAt : {"", "UpdateCheck", "InitMainWindow", "StartDocument"}) {
        SCOPED_TRACE(heldAt);
        m_boxes.clear();
        Program* program = nullptr;
        bool held = false;
        m_window.arguments = {project}; // no "/s": the splash shows
        m_window.trace = [&](const QString& step) {
            if (step != QLatin1String(heldAt) || !program)
                return;
            const frmSplashScreen& splash = program->Splash();
            const QDeadlineTimer patience(kPatienceMs);
            while ((splash.isVisible() || splash.AutomaticCloseArmed() || splash.FadeRunning())
                   && !patience.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            held = !splash.isVisible();
        };
        auto started = std::make_unique<Program>(m_setup, m_window);
        program = started.get();
        started->Start();
        EXPECT_EQ(held, *heldAt != 0);
        const AppState& state = started->Core().State;
        EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
        EXPECT_EQ(state.FileProgettoCorrente, project);
        EXPECT_EQ(started->Strip().ProjectName(), QStringLiteral("Speaker.qmt"));
        EXPECT_EQ(Boxes(), QStringList());
        started->Core().State.ProgettoCorrente.Aperto = RecordFalse;
        started->MainWindow().close();
        started.reset();
        Settle();
    }
    m_window.trace = {};
}
