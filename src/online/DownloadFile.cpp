/*
 * Fetches one address into a local file and waits for the end, keeping the file only when the
 * whole transfer succeeded.
 */
#include "online/DownloadFile.h"

#include <QFile>
#include <QLocale>
#include <QTime>
#include <QUrl>

QString AddressWithTime(const QString& address)
{
    const QString time = QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
    return address + QStringLiteral("?fakeParam=") + QString::fromLatin1(QUrl::toPercentEncoding(time));
}

bool DownloadFile(const QString& address, const QString& localPath, const TransferLimits& limits,
                  const TransferTrust& trust, TransferProgress* progress)
{
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    TransferRequest request;
    request.address = AddressWithTime(address);
    request.limits = limits;
    request.trust = trust;
    CurlTransfer transfer(request, file, progress);
    // The flush counts towards success: the last bytes may still sit in the file's buffer, and a
    // full disk can show up only when they are written out.
    const bool done = transfer.Run() == TransferResult::Done && file.flush();
    file.close();
    if (!done)
        file.remove();
    return done;
}
