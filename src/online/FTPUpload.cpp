/*
 * Turns a server and a remote name into an FTP address and sends a local file there through
 * CurlTransfer, waiting for the end.
 */
#include "online/FTPUpload.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

QString UploadAddress(const QString& server, const QString& remoteName)
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    // A port may follow the host, as in "host:2121". A server text with a login or a slash is
    // refused below, so the login comes only from FTPUpload's own arguments.
    url.setAuthority(server, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || server.contains(QLatin1Char('/')))
        return {};
    // "%2F" starts the path at the server's root rather than at the login's folder.
    QStringList pieces;
    for (const QString& piece : remoteName.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        pieces.append(QString::fromLatin1(QUrl::toPercentEncoding(piece)));
    return url.toString(QUrl::FullyEncoded) + QStringLiteral("/%2F") + pieces.join(QLatin1Char('/'));
}

bool FTPUpload(const QString& server, const QString& user, const QString& password, const QString& remoteName,
               const QString& localPath, const TransferLimits& limits, const TransferTrust& trust,
               TransferProgress* progress)
{
    TransferRequest request;
    request.kind = TransferRequest::Kind::FtpsUpload;
    request.address = UploadAddress(server, remoteName);
    request.user = user;
    request.password = password;
    request.limits = limits;
    request.trust = trust;
    QFile file(localPath);
    if (request.address.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    CurlTransfer transfer(request, file, progress);
    return transfer.Run() == TransferResult::Done;
}
