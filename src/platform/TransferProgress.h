#pragma once
#include <QString>
#include <QtGlobal>

// What a long transfer shows while it runs: a box with its progress and a Cancel button. The real
// one is a modal progress box; tests fake it, and may cancel.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    virtual void Begin(const QString& label) = 0;
    // total is 0 while the size is not known.
    virtual void Advance(qint64 done, qint64 total) = 0;
    virtual bool Cancelled() const = 0;
    virtual void End() = 0;
};
