#pragma once
#include "platform/CurlTransfer.h"

#include <QString>

class TransferProgress;

// The address with "?fakeParam=" and the time of day (in the system's time format, percent-
// encoded) appended, so that no cache between here and the server answers in its place.
QString AddressWithTime(const QString& address);

// Downloads AddressWithTime(address) into localPath, replacing a file that is there. True when the
// download succeeded; otherwise no file is left at localPath.
bool DownloadFile(const QString& address, const QString& localPath, const TransferLimits& limits,
                  const TransferTrust& trust, TransferProgress* progress = nullptr);
