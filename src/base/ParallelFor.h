#pragma once
#include <functional>

// Runs work(first, end) over the items 0..count - 1 cut into `parts` consecutive slices, on the
// thread pool and on the calling thread, and returns when every slice is done. The calling thread
// takes slices too, so the work gets done even when the pool is busy. Slices must not share
// anything they write.
void ParallelFor(int count, int parts, const std::function<void(int first, int end)>& work);

// As many slices as the machine runs threads at once, but none smaller than `smallest` items.
int ParallelParts(int count, int smallest);
