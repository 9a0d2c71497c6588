#include "base/ParallelFor.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>

void ParallelFor(int count, int parts, const std::function<void(int first, int end)>& work)
{
    parts = std::clamp(parts, 1, std::max(1, count));
    if (parts == 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    std::atomic<int> nextPart{0};
    const auto takeParts = [&] {
        for (int part = nextPart++; part < parts; part = nextPart++)
            work(count * part / parts, count * (part + 1) / parts);
    };
    const int helpers = parts - 1;
    std::latch helpersDone(helpers);
    for (int h = 0; h < helpers; ++h)
        QThreadPool::globalInstance()->start([&] {
            takeParts();
            helpersDone.count_down();
        });
    takeParts();
    helpersDone.wait();
}

int ParallelParts(int count, int smallest)
{
    return std::clamp(count / std::max(1, smallest), 1, std::max(1, QThread::idealThreadCount()));
}
