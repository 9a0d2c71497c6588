#pragma once
#include "platform/ProgramLauncher.h"
#include "platform/TransferProgress.h"
#include "shell/StartupCollaborators.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

class HiddenSplash : public SplashWindow
{
public:
    void Show() override {}
    bool IsVisible() const override { return false; }
    void WaitUntilClosed() const override {}
    void RequestClose() override {}
    void ShowAbout() override {}
};

// Records what it was asked to start, and the file's bytes and permissions at that moment.
class RecordingLauncher : public ProgramLauncher
{
public:
    bool StartDetached(const QString& program) override
    {
        started.append(program);
        QFile file(program);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        executable = file.permissions().testFlag(QFile::ExeOwner);
        return true;
    }
    QStringList started;
    QByteArray bytes;
    bool executable = false;
};

class FakeProgress : public TransferProgress
{
public:
    void Begin(const QString& label) override { labels.append(label); }
    void Advance(qint64, qint64) override {}
    bool Cancelled() const override { return cancel; }
    void End() override { ++ended; }
    QStringList labels;
    bool cancel = false;
    int ended = 0;
};
