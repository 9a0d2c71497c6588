#pragma once
#include <QString>

// Where error reports go: the FTP server (a host, optionally ":port"), the login and the
// certificates of the authorities that the server's certificate must come from (empty: the
// system's). Kept by the installation in a file beside the program, never in the program.
struct UploadSettings
{
    QString Server;
    QString User;
    QString Password;
    QString CaFile;
    // Server, user name and password are all given.
    bool Complete() const { return !Server.isEmpty() && !User.isEmpty() && !Password.isEmpty(); }
};

// Reads the settings file ("server", "user", "password", "ca_file" in its [upload] group); a
// missing file gives empty settings.
UploadSettings ReadUploadSettings(const QString& path);
