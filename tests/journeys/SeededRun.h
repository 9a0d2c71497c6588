#pragma once
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// What the long seeded tests (the monkey, the file fuzz) share: the seeds to run, a report of the
// run under way when the process is about to die, and a watch that the run keeps moving.

// The seeds named in the environment variable (e.g. "7" or "1,2,3"), else the given ones.
std::vector<unsigned> SeedsToRun(const char* variable, std::vector<unsigned> otherwise);

// Milliseconds of a steady clock.
long long MillisecondsNow();

// Calls report("crashed" or "aborted") before the process dies of a fatal signal.
void ReportFatalSignals(void (*report)(const char* why));

// Ends the process with exit code 3 after report("hung") when `progress` (MillisecondsNow() of
// the last step) lies further back than `limit`.
class Watchdog
{
public:
    Watchdog(const std::atomic<long long>& progress, std::chrono::milliseconds limit, void (*report)(const char* why));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
