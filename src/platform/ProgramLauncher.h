#pragma once
#include <QString>

// Starts another program on its own, without a shell, and does not wait for it.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    // True when the program was started.
    virtual bool StartDetached(const QString& program) = 0;
};

// The platform's own launcher.
class DetachedProcessLauncher : public ProgramLauncher
{
public:
    bool StartDetached(const QString& program) override;
};
