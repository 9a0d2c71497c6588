/*
 * Picks the seeds for a long run and gets a last report out when the process crashes, aborts or
 * stalls, through a signal handler or a polling thread.
 */
#include "journeys/SeededRun.h"

#include <QByteArray>
#include <QList>

#include <csignal>
#include <cstdlib>

namespace {

void (*g_report)(const char* why) = nullptr;

void OnFatalSignal(int signal)
{
    if (g_report)
        g_report(signal == SIGABRT ? "aborted" : "crashed");
    // With the default action back, the raised signal ends the process instead of calling this
    // handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

std::vector<unsigned> SeedsToRun(const char* variable, std::vector<unsigned> otherwise)
{
    const QByteArray chosen = qgetenv(variable);
    if (chosen.isEmpty())
        return otherwise;
    std::vector<unsigned> seeds;
    // A part that is no number becomes seed 0: "7,x" gives 7 and 0.
    for (const QByteArray& part : chosen.split(','))
        seeds.push_back(part.trimmed().toUInt());
    return seeds;
}

long long MillisecondsNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ReportFatalSignals(void (*report)(const char* why))
{
    g_report = report;
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, OnFatalSignal);
}

// The thread keeps a reference to `progress`, so the counter must outlive this object.
Watchdog::Watchdog(const std::atomic<long long>& progress, std::chrono::milliseconds limit,
                   void (*report)(const char* why))
    : m_thread([this, &progress, limit, report] {
          while (!m_stop) {
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              if (MillisecondsNow() - progress > limit.count()) {
                  report("hung");
                  // Skips destructors and exit handlers, which could block on the stuck thread.
                  std::_Exit(3);
              }
          }
      })
{}

Watchdog::~Watchdog()
{
    // Set before the join, which may wait out one 200 ms sleep.
    m_stop = true;
    m_thread.join();
}
