#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/Monkey.h"
#include "journeys/NonFiniteItems.h"
#include "journeys/SeededRun.h"
#include "journeys/SoftwareErrorWatch.h"
#include "journeys/UrlRecorder.h"
#include "journeys/UserInput.h"
#include "support/FileBytes.h"
#include "support/Patience.h"
#include "support/SelectionOwner.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TARVO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVO_SANITIZED 1
#endif
#ifdef TARVO_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Several seeds of a bounded length run in the suite; TARVO_MONKEY_SEEDS (e.g. "7" or "1,2,3")
// and TARVO_MONKEY_EVENTS replay a reported seed or run longer.
constexpr int kEventsPerSeed = 1500;
const unsigned kMonkeySeeds[] = {1, 2, 3};
// An event the program takes longer than this over has hung it. The limit is a hang's, not a slow
// event's: on a loaded machine an event may take seconds that take milliseconds at rest.
constexpr auto kMonkeyHang = std::chrono::milliseconds(kPatienceMs);

std::atomic<unsigned> g_seed{0};
std::atomic<long long> g_lastTurn{0};

void ReportLastEvents(const char* why)
{
    std::fprintf(stderr, "\nMonkey %s with seed %u (replay: TARVO_MONKEY_SEEDS=%u). The last events:\n", why,
                 g_seed.load(), g_seed.load());
    for (const QString& event : LastMonkeyEvents())
        std::fprintf(stderr, "  %s\n", event.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

TEST_F(Journey, ThousandsOfRandomKeysAndClicksNeverBreakTheProgram)
{
    ReportFatalSignals(ReportLastEvents);
#ifdef TARVO_SANITIZED
    __sanitizer_set_death_callback([] { ReportLastEvents("stopped by the sanitizer"); });
#endif
    const UrlRecorder desktop; // help pages and web addresses go nowhere
    const int events = qEnvironmentVariableIsSet("TARVO_MONKEY_EVENTS")
        ? qEnvironmentVariableIntValue("TARVO_MONKEY_EVENTS")
        : kEventsPerSeed;
    const QString project = SavedProject();
    const SoftwareErrorWatch errors;
    const QString lastProject = m_home.filePath(QStringLiteral("appdata/Velto/Tarvo/LastProject.TARVO"));

    for (const unsigned seed : SeedsToRun("TARVO_MONKEY_SEEDS", {std::begin(kMonkeySeeds), std::end(kMonkeySeeds)})) {
        g_seed = seed;
        const qsizetype reportsBefore = errors.reports.size();
        QFile::remove(lastProject);
        m_answers.Forget();
        StartProgram({project});
        m_answers.Pause(); // the monkey answers the dialogs
        QTimer heartbeat;
        heartbeat.setInterval(50);
        long long longestStill = 0; // the longest the event loop stood still, for the report
        QObject::connect(&heartbeat, &QTimer::timeout, [&longestStill] {
            const long long now = MillisecondsNow();
            longestStill = std::max(longestStill, now - g_lastTurn);
            g_lastTurn = now;
        });
        g_lastTurn = MillisecondsNow();
        heartbeat.start();
        const Watchdog watchdog(g_lastTurn, kMonkeyHang, ReportLastEvents);
        // On X, another program now and then holds text in the selection and the clipboard, and
        // at other times none does, as on a desktop where such a program has quit.
        std::unique_ptr<SelectionOwner> otherProgram;
        std::function<void(bool)> otherProgramSelects;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            otherProgramSelects = [&otherProgram](bool selects) {
                otherProgram.reset();
                if (selects)
                    otherProgram = std::make_unique<SelectionOwner>("12");
            };
        // The next event waits for the program's work, and for the desktop's answer to a link, which
        // comes in its own time: so a seed gives the same events however long the desktop takes.
        Monkey monkey(seed, events,
                      {[this]() -> QWidget* { return m_program ? &m_program->MainWindow() : nullptr; },
                       [this, &project] { StartProgram({project}); },
                       [this] { return m_program && (m_program->Yielding() || m_program->AskingTheDesktop()); },
                       otherProgramSelects});
        const Monkey::Figures figures = monkey.Run();
        heartbeat.stop();
        std::printf("Monkey seed %u: %d events in %lld ms, %d restarts, %d choosers closed unseen, %d hidden dialog "
                    "loops, %d middle-clicks into text boxes (%d with another program's selection), the event loop "
                    "still for %lld ms at the most\n",
                    seed, figures.events, figures.milliseconds, figures.restarts, figures.dialogsClosed,
                    figures.hiddenLoops, figures.middleClicks, figures.middleClicksOnOthersSelection, longestStill);
        EXPECT_EQ(figures.events, events) << "seed " << seed;
        EXPECT_TRUE(m_program->MainWindow().isVisible() || figures.restarts > 0);
        // No computation failed on what was typed, and the project as it stands saves with finite
        // values in both formats, as does the last project at exit.
        const std::string typed = "seed " + std::to_string(seed) + ", values typed:\n  "
            + figures.typed.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_EQ(errors.reports.mid(reportsBefore), QStringList()) << typed;
        const AppState& state = Running().Core().State;
        const QString saved = m_home.filePath(QStringLiteral("monkey.tarvo"));
        const QString savedQmt = m_home.filePath(QStringLiteral("monkey.qmt"));
        ASSERT_TRUE(SalvaTARVO(Running().Core().Files, saved, state.ProgettoCorrente, state.CurveAltoparlanti));
        ASSERT_TRUE(SalvaQMT(Running().Core().Files, savedQmt, state.ProgettoCorrente));
        EXPECT_EQ(NonFiniteItems(ReadFileBytes(saved), true), QList<int>()) << typed;
        EXPECT_EQ(NonFiniteItems(ReadFileBytes(savedQmt), false), QList<int>()) << typed;
        m_answers.Resume(); // a question at exit is answered
        ExitProgram();
        if (QFile::exists(lastProject)) {
            EXPECT_EQ(NonFiniteItems(ReadFileBytes(lastProject), true), QList<int>()) << typed;
        }
    }
}
