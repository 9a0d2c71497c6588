#pragma once
#include "files/PointerControl.h"

// The hourglass as the application's override cursor.
class QtPointerControl : public PointerControl
{
public:
    void SetWait() override;
    void SetDefault() override;
};
