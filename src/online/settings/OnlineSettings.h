#pragma once
#include "online/settings/TransferLimits.h"

#include <QString>

// What the online services may spend on a server and whom they trust. The defaults are the
// program's; tests shorten the times and trust their own local servers.
struct OnlineSettings
{
    TransferTrust trust;
    int connectTimeoutMs = 5000;
    // The version file, the signature, the news list and the report upload.
    int smallFileTimeoutMs = 15000;
    // The installer may take long; it is given up once it runs slower than this.
    int installerLowSpeedBytesPerSecond = 1024;
    int installerLowSpeedSeconds = 30;
    // ... and given up altogether after this long, or once it grows past this size.
    int installerTimeoutMs = 30 * 60 * 1000;
    qint64 installerCap = 256 * 1024 * 1024;
    // Where the private temporary folders are made; empty: the system's temporary folder.
    QString temporaryBase;

    static constexpr qint64 VersionFileCap = 4 * 1024;
    static constexpr qint64 SignatureCap = 4 * 1024;
    static constexpr qint64 NewsListCap = 64 * 1024;

    // The limits of a small file of at most `cap` bytes, and of the installer.
    TransferLimits SmallFile(qint64 cap) const { return {connectTimeoutMs, smallFileTimeoutMs, 0, 0, cap}; }
    TransferLimits Installer() const
    {
        return {connectTimeoutMs, installerTimeoutMs, installerLowSpeedBytesPerSecond, installerLowSpeedSeconds,
                installerCap};
    }
};
