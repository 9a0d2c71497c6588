#pragma once
#include "platform/CurlTransfer.h"

#include <QString>

class TransferProgress;

// The address of remoteName (a path from the server's root, such as "/errors/x.txt") on server (a
// host, optionally ":port"); empty text when server is not a plain host.
QString UploadAddress(const QString& server, const QString& remoteName);

// Uploads the local file under remoteName, in passive mode with the ASCII transfer type, over
// explicit TLS on both channels with the server's certificate verified; a server that offers no
// TLS never sees the login. True when the file was uploaded.
bool FTPUpload(const QString& server, const QString& user, const QString& password, const QString& remoteName,
               const QString& localPath, const TransferLimits& limits, const TransferTrust& trust,
               TransferProgress* progress = nullptr);
