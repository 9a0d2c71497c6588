#include "base/ParallelFor.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace {
// What the calling thread and its helpers share. A helper that the pool starts only after the
// calling thread has run out of slices finds the call closed and leaves without touching the work:
// the call waits for helpers at work, never for a busy pool.
struct SharedSlices
{
    std::atomic<int> nextPart{0};
    std::mutex mutex;
    std::condition_variable helperLeft;
    int helpersAtWork = 0;
    bool closed = false;
};
}

void ParallelFor(int count, int parts, const std::function<void(int first, int end)>& work)
{
    parts = std::clamp(parts, 1, std::max(1, count));
    if (parts == 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    const auto shared = std::make_shared<SharedSlices>();
    const auto takeParts = [&work, count, parts](SharedSlices& slices) {
        for (int part = slices.nextPart++; part < parts; part = slices.nextPart++)
            work(static_cast<int>(std::int64_t{count} * part / parts),
                 static_cast<int>(std::int64_t{count} * (part + 1) / parts));
    };
    for (int h = 1; h < parts; ++h)
        QThreadPool::globalInstance()->start([shared, takeParts] {
            {
                const std::lock_guard lock(shared->mutex);
                if (shared->closed)
                    return;
                ++shared->helpersAtWork;
            }
            takeParts(*shared);
            const std::lock_guard lock(shared->mutex);
            --shared->helpersAtWork;
            shared->helperLeft.notify_all();
        });
    takeParts(*shared);
    std::unique_lock lock(shared->mutex);
    shared->closed = true;
    shared->helperLeft.wait(lock, [&] { return shared->helpersAtWork == 0; });
}

int ParallelParts(int count, int smallest)
{
    return std::clamp(count / std::max(1, smallest), 1, std::max(1, QThread::idealThreadCount()));
}
