#pragma once
#include "widgets/KeyboardOwner.h"

class QMdiArea;

// A keyboard owner that keeps the windows of one multiple-document area alone, and goes with the
// area: for an area that is no program's (the program builds its own owner, which keeps its main
// window's area among the rest).
class AreaFocusKeeper : public KeyboardOwner
{
public:
    explicit AreaFocusKeeper(QMdiArea& area);
};
