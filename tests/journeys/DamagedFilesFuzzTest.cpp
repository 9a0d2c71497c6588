#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "journeys/DamagedFileJourney.h"
#include "journeys/NonFiniteItems.h"
#include "journeys/SeededRun.h"
#include "support/FileBytes.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>

namespace {

// Several seeds of a few files each run in the suite; TARVO_FILE_FUZZ_SEEDS (e.g. "7" or "1,2,3")
// and TARVO_FILE_FUZZ_RUNS replay a reported seed or run longer.
constexpr int kRunsPerSeed = 8;
const unsigned kFuzzSeeds[] = {1, 2, 3};
// A file the program takes longer than this over has hung it.
constexpr auto kFuzzHang = std::chrono::seconds(60);

// What a damaged file may hold where a value stands: the edges of every kind a value has, words,
// and the forms a hand or another program gives a number.
const char* const kHostileValues[] = {"1E+30",
                                      "-1E+30",
                                      "INF",
                                      "-INF",
                                      "NAN",
                                      "-2147483649",
                                      "2147483600",
                                      "2147483648",
                                      "32768",
                                      "-32769",
                                      "1,5",
                                      "0",
                                      "-1",
                                      "1",
                                      "2",
                                      "3",
                                      "4",
                                      "5",
                                      "7",
                                      "0.5",
                                      "1E-45",
                                      "1E+39",
                                      "",
                                      "#TRUE#",
                                      "#FALSE#",
                                      "#NULL#",
                                      "#2020-01-01#",
                                      "\"text\"",
                                      "\"",
                                      "abc",
                                      "999999999999999999999",
                                      "-0",
                                      "1e308",
                                      "\"a,b\"",
                                      ",",
                                      " 2",
                                      "0x10",
                                      "+3"};

std::atomic<long long> g_lastProgress{0};
std::string g_current; // the file under way, for the report of a crash or a hang

void ReportCurrent(const char* why)
{
    std::fprintf(stderr, "\nFile fuzz %s on: %s\n", why, g_current.c_str());
    std::fflush(stderr);
}

// A few changes to the lines of a written file; `meaningful` lines (those holding flags, kinds and
// parameters rather than curve points) are chosen more often. Each change is described in `log`.
QByteArray Mutate(const QByteArray& bytes, int meaningful, std::mt19937& random, std::string& log)
{
    QList<QByteArray> lines = bytes.split('\n');
    const int changes = std::uniform_int_distribution<int>(1, 3)(random);
    for (int c = 0; c < changes && lines.size() > 1; ++c) {
        const int last = static_cast<int>(lines.size()) - 2; // the text after the last line end is empty
        const int upper = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? last : std::min(meaningful, last);
        const int line = std::uniform_int_distribution<int>(0, upper)(random);
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        if (kind <= 6) {
            const char* value
                = kHostileValues[std::uniform_int_distribution<size_t>(0, std::size(kHostileValues) - 1)(random)];
            lines[line] = QByteArray(value) + '\r';
            log += " line " + std::to_string(line + 1) + "=" + value + ";";
        } else if (kind == 7) {
            lines.removeAt(line);
            log += " line " + std::to_string(line + 1) + " removed;";
        } else if (kind == 8) {
            lines.insert(line, lines[line]);
            log += " line " + std::to_string(line + 1) + " doubled;";
        } else {
            lines = lines.mid(0, line + 1);
            log += " cut after line " + std::to_string(line + 1) + ";";
        }
    }
    return lines.join('\n');
}

class DamagedFilesFuzz : public DamagedFileJourney
{
protected:
    DamagedFilesFuzz()
    {
        // Settings may choose the new-project wizard as the start action, and room values its
        // dialogs refuse: each dialog gets Enter, and one that stays open is closed, as a person
        // would cancel it.
        for (const char* name : {"frmProprieta", "frmCalcoloCrossover2", "frmSistema"})
            m_answers.On(QString::fromUtf8(name), [](QWidget& dialog) {
                PressKey(&dialog, Qt::Key_Return);
                QTimer::singleShot(200, &dialog, [guard = QPointer<QWidget>(&dialog)] {
                    if (guard && guard->isVisible())
                        guard->close();
                });
            });
    }

    void ExpectNoErrorReport()
    {
        EXPECT_FALSE(m_messages.join('\n').contains("Software Error")) << m_messages.join('\n').toStdString();
    }

    // The project as its file holds it: equal records give equal bytes, also where a value is not a
    // number, which never equals itself.
    QByteArray Written(const Progetto& project)
    {
        const QString path = m_home.filePath(QStringLiteral("compared.tarvo"));
        EXPECT_TRUE(SalvaTARVO(Running().Core().Files, path, project, Running().Core().State.CurveAltoparlanti));
        return ReadFileBytes(path);
    }
};

// Mutated project files of both formats and mutated settings files, each opened by the running
// program through its open flow (by turns silently and through File > Open with its dialogs) and
// at the next start as the last project or as the settings, with every window built: whatever a file holds, the program
// goes on, a start ends with the main window, no computation reports an error, a file that is refused leaves the open
// project as it was, and a project file that is taken saves again with finite values.
TEST_F(DamagedFilesFuzz, MutatedProjectAndSettingsFilesNeverBreakTheProgram)
{
    ReportFatalSignals(ReportCurrent);
    const int runs = qEnvironmentVariableIsSet("TARVO_FILE_FUZZ_RUNS")
        ? qEnvironmentVariableIntValue("TARVO_FILE_FUZZ_RUNS")
        : kRunsPerSeed;

    // The files as the program writes them: a designed three-way project and the settings.
    StartProgram();
    NewProjectWithTheWizard();
    const QString project = m_home.filePath(QStringLiteral("designed.tarvo"));
    const QString designed = m_home.filePath(QStringLiteral("designed.qmt"));
    AppState& firstState = Running().Core().State;
    ASSERT_TRUE(SalvaTARVO(Running().Core().Files, project, firstState.ProgettoCorrente, firstState.CurveAltoparlanti));
    ASSERT_TRUE(SalvaQMT(Running().Core().Files, designed, firstState.ProgettoCorrente));
    const QByteArray projectBytes = ReadFileBytes(project);
    const QByteArray settingsBytes = ReadFileBytes(SettingsFolder() + QStringLiteral("/Tarvo.env"));
    ASSERT_EQ(projectBytes.count('\n'), kTarvoFileLines);
    ASSERT_FALSE(settingsBytes.isEmpty());
    constexpr int kMeaningfulProjectLines = 414 + 67; // up to the first driver's curves
    const QString damaged = m_home.filePath(QStringLiteral("damaged.tarvo"));
    const QString damagedQmt = m_home.filePath(QStringLiteral("damaged.qmt"));
    const QByteArray qmtBytes = ReadFileBytes(designed);
    constexpr int kQmtLines = 188;
    const QString lastProject = SettingsFolder() + QStringLiteral("/LastProject.TARVO");
    const QString settings = SettingsFolder() + QStringLiteral("/Tarvo.env");

    g_lastProgress = MillisecondsNow();
    const Watchdog watchdog(g_lastProgress, kFuzzHang, ReportCurrent);
    int executions = 0;
    int refused = 0;
    for (const unsigned seed : SeedsToRun("TARVO_FILE_FUZZ_SEEDS", {std::begin(kFuzzSeeds), std::end(kFuzzSeeds)})) {
        std::mt19937 random(seed);
        for (int run = 0; run < runs; ++run) {
            // A mutated file; g_current names the changes, for a trace and a crash report.
            auto mutated = [&](const QByteArray& bytes, int meaningful, const std::string& what) {
                std::string log;
                const QByteArray file = Mutate(bytes, meaningful, random, log);
                g_current = "seed " + std::to_string(seed) + " run " + std::to_string(run) + ", " + what + ":" + log;
                return file;
            };
            const QByteArray projectFile = mutated(projectBytes, kMeaningfulProjectLines, "project");
            SCOPED_TRACE(g_current);

            // Opened by a running program over its open project.
            WriteFileBytes(settings, settingsBytes);
            WriteFileBytes(damaged, projectFile);
            StartProgram({designed});
            AppState& state = Running().Core().State;
            // Opens the file over the open project: the window stays, and a refused file leaves the
            // project as it was.
            auto open = [&](const QString& path, bool throughTheDialogs) {
                const QByteArray before = Written(state.ProgettoCorrente);
                m_messages.clear();
                if (throughTheDialogs) {
                    OpenThroughTheDialogs(path);
                } else {
                    Running().ProjectCommands().ApriProgetto(path);
                    Settle();
                }
                ++executions;
                g_lastProgress = MillisecondsNow();
                EXPECT_TRUE(Running().MainWindow().isVisible());
                ExpectNoErrorReport();
                if (state.FileProgettoCorrente != path) {
                    ++refused;
                    EXPECT_EQ(Written(state.ProgettoCorrente), before);
                } else {
                    EXPECT_EQ(Running().FilterWindows().Count(), 3);
                    EXPECT_EQ(NonFiniteItems(Written(state.ProgettoCorrente), true), QList<int>());
                }
            };
            open(damaged, run % 2 == 1);

            // A mutated QMT project, opened the same way.
            const QByteArray qmtFile = mutated(qmtBytes, kQmtLines, "qmt");
            SCOPED_TRACE(g_current);
            WriteFileBytes(damagedQmt, qmtFile);
            open(damagedQmt, false);

            // The mutated project file as the last project at the next start.
            WriteFileBytes(lastProject, projectFile);
            m_messages.clear();
            EXPECT_TRUE(StartShowsTheMainWindow());
            ExpectNoErrorReport();
            EXPECT_EQ(NonFiniteItems(Written(Running().Core().State.ProgettoCorrente), true), QList<int>());
            ++executions;
            g_lastProgress = MillisecondsNow();

            // Mutated settings at the next start, with the designed project as the last one.
            const QByteArray settingsFile = mutated(settingsBytes, 51, "settings");
            SCOPED_TRACE(g_current);
            WriteFileBytes(lastProject, projectBytes);
            WriteFileBytes(settings, settingsFile);
            EXPECT_TRUE(StartShowsTheMainWindow());
            ++executions;
            g_lastProgress = MillisecondsNow();
        }
    }
    std::printf("File fuzz: %d executions, %d project files refused\n", executions, refused);
    std::fflush(stdout);
}

} // namespace
