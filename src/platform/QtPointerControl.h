#pragma once
#include "files/PointerControl.h"

// The hourglass as the application's override cursor. When given a busy flag, it keeps the flag
// in step with the hourglass, so that code which must not run while it shows can ask the flag.
class QtPointerControl : public PointerControl
{
public:
    void SetWait() override;
    void SetDefault() override;
    void ReportBusyIn(bool& busy) { m_busy = &busy; }

private:
    bool* m_busy = nullptr;
};
