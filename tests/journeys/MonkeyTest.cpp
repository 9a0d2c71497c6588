#include "journeys/JourneyFixture.h"
#include "journeys/Monkey.h"
#include "journeys/UrlRecorder.h"
#include "journeys/UserInput.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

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
const unsigned kSeeds[] = {1, 2, 3};
// An event the program takes longer than this over has hung it.
constexpr auto kHang = std::chrono::seconds(5);

std::atomic<unsigned> g_seed{0};
std::atomic<long long> g_lastTurn{0};

long long Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ReportLastEvents(const char* why)
{
    std::fprintf(stderr, "\nMonkey %s with seed %u (replay: TARVO_MONKEY_SEEDS=%u). The last events:\n", why,
                 g_seed.load(), g_seed.load());
    for (const QString& event : LastMonkeyEvents())
        std::fprintf(stderr, "  %s\n", event.toLocal8Bit().constData());
    std::fflush(stderr);
}

void OnFatalSignal(int signal)
{
    ReportLastEvents(signal == SIGABRT ? "aborted" : "crashed");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Watches that the event loop keeps turning; a turn that does not come within the limit is a hang.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (Now() - g_lastTurn > std::chrono::milliseconds(kHang).count()) {
                      ReportLastEvents("hung");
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
    const QByteArray chosen = qgetenv("TARVO_MONKEY_SEEDS");
    if (chosen.isEmpty())
        return {std::begin(kSeeds), std::end(kSeeds)};
    std::vector<unsigned> seeds;
    for (const QByteArray& part : chosen.split(','))
        seeds.push_back(part.trimmed().toUInt());
    return seeds;
}

} // namespace

TEST_F(Journey, ThousandsOfRandomKeysAndClicksNeverBreakTheProgram)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
#ifdef TARVO_SANITIZED
    __sanitizer_set_death_callback([] { ReportLastEvents("stopped by the sanitizer"); });
#endif
    const UrlRecorder desktop; // help pages and web addresses go nowhere
    const int events = qEnvironmentVariableIsSet("TARVO_MONKEY_EVENTS")
        ? qEnvironmentVariableIntValue("TARVO_MONKEY_EVENTS")
        : kEventsPerSeed;
    const QString project = SavedProject();

    for (const unsigned seed : SeedsToRun()) {
        g_seed = seed;
        m_answers.Forget();
        StartProgram({project});
        m_answers.Pause(); // the monkey answers the dialogs
        QTimer heartbeat;
        heartbeat.setInterval(50);
        QObject::connect(&heartbeat, &QTimer::timeout, [] { g_lastTurn = Now(); });
        g_lastTurn = Now();
        heartbeat.start();
        const Watchdog watchdog;
        Monkey monkey(seed, events,
                      {[this]() -> QWidget* { return m_program ? &m_program->MainWindow() : nullptr; },
                       [this, &project] { StartProgram({project}); },
                       [this] { return m_program && m_program->Yielding(); }});
        const Monkey::Figures figures = monkey.Run();
        heartbeat.stop();
        std::printf("Monkey seed %u: %d events in %lld ms, %d restarts, %d choosers closed unseen, %d hidden dialog "
                    "loops\n",
                    seed, figures.events, figures.milliseconds, figures.restarts, figures.dialogsClosed,
                    figures.hiddenLoops);
        EXPECT_EQ(figures.events, events) << "seed " << seed;
        EXPECT_TRUE(m_program->MainWindow().isVisible() || figures.restarts > 0);
        m_answers.Resume(); // a question at exit is answered
        ExitProgram();
    }
}
