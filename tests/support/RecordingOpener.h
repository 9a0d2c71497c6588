#pragma once
#include "platform/DocumentOpener.h"

#include <QStringList>

// Keeps every address it is asked to open instead of opening it, and answers as told.
struct RecordingOpener : DocumentOpener
{
    bool Open(const QString& address) override
    {
        opened << address;
        return opens;
    }
    QStringList opened;
    bool opens = true;
};
