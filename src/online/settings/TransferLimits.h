#pragma once
#include <QString>
#include <QtGlobal>

// How long a transfer may take and how much it may bring.
struct TransferLimits
{
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000; // 0: no limit on the whole transfer
    // A transfer slower than this many bytes a second for lowSpeedSeconds is given up (0: never).
    int lowSpeedBytesPerSecond = 0;
    int lowSpeedSeconds = 0;
    qint64 maxBytes = 0; // downloads only; 0: no cap
};

// Whom a transfer trusts.
struct TransferTrust
{
    QString caFile;                 // certificates of the trusted authorities; empty: the system's
    bool allowLoopbackHttp = false; // plain http to 127.0.0.1 as well (the tests' local servers)
};
