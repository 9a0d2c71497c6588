#pragma once
#include "files/SystemFolders.h"
#include "files/UserFolders.h"

#include <QString>
#include <QTemporaryDir>

// The program's per-user folders in a temporary home, removed with it: the application-data
// folder is appdata/ and the documents folder docs/, and the folders are loaded as the program
// loads them at start. A fixture derives from it before its other members, which may then use
// the folders.
struct TemporaryUserFolders
{
    TemporaryUserFolders() { folders.CaricaPercorsi(QStringLiteral("Crossovers")); }

    QTemporaryDir home;
    UserFolders folders{QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo/bin/tarvo"), [this](int id) {
                            return id == CSIDL_APPDATA ? home.filePath("appdata") + "/"
                                : id == CSIDL_PERSONAL ? home.filePath("docs") + "/"
                                                       : QString();
                        }};
};
