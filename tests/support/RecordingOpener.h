#pragma once
#include "platform/DocumentOpener.h"
#include "platform/LinkOpener.h" // which the windows are handed, over this one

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
