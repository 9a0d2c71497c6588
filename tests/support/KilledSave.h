#pragma once
#include "base/ReplaceFile.h"

#include <QDir>
#include <QStringList>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `save` in a process of its own that ends, as a kill would end it, where the save has
// written every byte of its temporary and not yet renamed it. True when the process ended there.
inline bool RunKilledBeforeRename(const std::function<void()>& save)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        SetBeforeRenameHook([](const QString&) { ::_exit(0); });
        save();
        ::_exit(1); // the save ended without reaching its rename
    }
    int status = -1;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The temporaries that saves left in a folder.
inline QStringList SaveTemporaries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*-save-*")}, QDir::Files | QDir::Hidden | QDir::System);
}
