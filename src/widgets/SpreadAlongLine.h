#pragma once
#include <vector>

// The stretch of a line a control would take: where it would begin, and how long it is.
struct LineSpan
{
    int start = 0;
    int length = 0;
};

// Where controls that stand side by side along a line, in the given order, begin: each at least
// `gap` from the next, all between `first` and `last` when they fit there (else from `first` on),
// and each as near to where it would begin as its neighbours let it. Controls that would come too
// close move apart as one group, centred on where its members would stand.
std::vector<int> SpreadAlongLine(const std::vector<LineSpan>& wanted, int gap, int first, int last);
