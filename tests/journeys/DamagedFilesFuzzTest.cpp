#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/ui/frmSceltaSezioni.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"
#include "support/FileBytes.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace {

// Several seeds of a few files each run in the suite; TARVO_FILE_FUZZ_SEEDS (e.g. "7" or "1,2,3")
// and TARVO_FILE_FUZZ_RUNS replay a reported seed or run longer.
constexpr int kRunsPerSeed = 8;
const unsigned kSeeds[] = {1, 2, 3};
// A file the program takes longer than this over has hung it.
constexpr auto kHang = std::chrono::seconds(60);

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

long long Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ReportCurrent(const char* why)
{
    std::fprintf(stderr, "\nFile fuzz %s on: %s\n", why, g_current.c_str());
    std::fflush(stderr);
}

void OnFatalSignal(int signal)
{
    ReportCurrent(signal == SIGABRT ? "aborted" : "crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (Now() - g_lastProgress > std::chrono::milliseconds(kHang).count()) {
                      ReportCurrent("hung");
                      std::_Exit(3);
                  }
              }
          })
    {}
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::vector<unsigned> SeedsToRun()
{
    const QByteArray chosen = qgetenv("TARVO_FILE_FUZZ_SEEDS");
    if (chosen.isEmpty())
        return {std::begin(kSeeds), std::end(kSeeds)};
    std::vector<unsigned> seeds;
    for (const QByteArray& part : chosen.split(','))
        seeds.push_back(part.trimmed().toUInt());
    return seeds;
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

class DamagedFilesFuzz : public Journey
{
protected:
    DamagedFilesFuzz()
    {
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            m_messages << static_cast<QMessageBox&>(dialog).text();
            dialog.close();
        });
        m_answers.On(QStringLiteral("frmSceltaSezioni"),
                     [](QWidget& dialog) { ClickOn(static_cast<frmSceltaSezioni&>(dialog).cmdOk); });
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

    QString SettingsFolder() const { return m_home.filePath(QStringLiteral("appdata/Velto/Tarvo")); }

    // Starts the program; false when the start did not end with the main window.
    bool Start()
    {
        m_program.reset();
        Settle();
        m_window.arguments = {QStringLiteral("/s")};
        m_program = std::make_unique<Program>(m_setup, m_window);
        m_program->Start();
        Settle();
        return m_program->MainWindow().isVisible();
    }

    // File > Open of the file, through the open dialog and the section choice.
    void OpenThroughTheDialogs(const QString& path)
    {
        m_answers.On(QStringLiteral("QFileDialog"), [path](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClicks(name, path);
            PressKey(&dialog, Qt::Key_Return);
        });
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_O, Qt::ControlModifier);
        Settle();
    }

    // The project as its file holds it: equal records give equal bytes, also where a value is not a
    // number, which never equals itself.
    QByteArray Written(const Progetto& project)
    {
        const QString path = m_home.filePath(QStringLiteral("compared.tarvo"));
        EXPECT_TRUE(SalvaTARVO(Running().Core().Files, path, project, Running().Core().State.CurveAltoparlanti));
        return ReadFileBytes(path);
    }

    QStringList m_messages;
};

// Mutated project files of both formats and mutated settings files, each opened by the running
// program through its open flow (by turns silently and through File > Open with its dialogs) and
// at the next start as the last project or as the settings, with every window built: whatever a file holds, the program
// goes on, a start ends with the main window, and a file that is refused leaves the open project as it was.
TEST_F(DamagedFilesFuzz, MutatedProjectAndSettingsFilesNeverBreakTheProgram)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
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

    g_lastProgress = Now();
    const Watchdog watchdog;
    int executions = 0;
    int refused = 0;
    for (const unsigned seed : SeedsToRun()) {
        std::mt19937 random(seed);
        for (int run = 0; run < runs; ++run) {
            std::string log;
            const QByteArray projectFile = Mutate(projectBytes, kMeaningfulProjectLines, random, log);
            g_current = "seed " + std::to_string(seed) + " run " + std::to_string(run) + ", project:" + log;
            SCOPED_TRACE(g_current);

            // Opened by a running program over its open project.
            WriteFileBytes(settings, settingsBytes);
            WriteFileBytes(damaged, projectFile);
            StartProgram({designed});
            AppState& state = Running().Core().State;
            const QByteArray before = Written(state.ProgettoCorrente);
            m_messages.clear();
            if (run % 2 == 0) {
                Running().ProjectCommands().ApriProgetto(damaged);
                Settle();
            } else {
                OpenThroughTheDialogs(damaged);
            }
            ++executions;
            g_lastProgress = Now();
            EXPECT_TRUE(Running().MainWindow().isVisible());
            if (state.FileProgettoCorrente != damaged) {
                ++refused;
                EXPECT_EQ(Written(state.ProgettoCorrente), before);
            } else {
                EXPECT_EQ(Running().FilterWindows().Count(), 3);
            }

            // A mutated QMT project, opened the same way.
            std::string qmtLog;
            const QByteArray qmtFile = Mutate(qmtBytes, kQmtLines, random, qmtLog);
            g_current = "seed " + std::to_string(seed) + " run " + std::to_string(run) + ", qmt:" + qmtLog;
            SCOPED_TRACE(g_current);
            WriteFileBytes(damagedQmt, qmtFile);
            const QByteArray beforeQmt = Written(state.ProgettoCorrente);
            Running().ProjectCommands().ApriProgetto(damagedQmt);
            Settle();
            ++executions;
            g_lastProgress = Now();
            EXPECT_TRUE(Running().MainWindow().isVisible());
            if (state.FileProgettoCorrente != damagedQmt) {
                ++refused;
                EXPECT_EQ(Written(state.ProgettoCorrente), beforeQmt);
            } else {
                EXPECT_EQ(Running().FilterWindows().Count(), 3);
            }

            // The mutated project file as the last project at the next start.
            WriteFileBytes(lastProject, projectFile);
            EXPECT_TRUE(Start());
            ++executions;
            g_lastProgress = Now();

            // Mutated settings at the next start, with the designed project as the last one.
            std::string settingsLog;
            const QByteArray settingsFile = Mutate(settingsBytes, 51, random, settingsLog);
            g_current = "seed " + std::to_string(seed) + " run " + std::to_string(run) + ", settings:" + settingsLog;
            SCOPED_TRACE(g_current);
            WriteFileBytes(lastProject, projectBytes);
            WriteFileBytes(settings, settingsFile);
            EXPECT_TRUE(Start());
            ++executions;
            g_lastProgress = Now();
        }
    }
    std::printf("File fuzz: %d executions, %d project files refused\n", executions, refused);
    std::fflush(stdout);
}

} // namespace
