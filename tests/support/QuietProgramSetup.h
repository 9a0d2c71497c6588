#pragma once
#include "app/ProgramCore.h"

#include <QTemporaryDir>

// Where a program started by a test or a test tool finds what lies outside it: its own folder, a
// temporary home for the per-user files, the given system language, and no server to reach
// (nobody listens on 127.0.0.1:1, so the update check and the news give up at once).
inline ProgramSetup QuietProgramSetup(const QTemporaryDir& folder, const QTemporaryDir& home,
                                      const QString& systemLanguage)
{
    ProgramSetup setup;
    setup.programFolder = folder.path();
    setup.executablePath = folder.filePath("tarvo");
    setup.specialFolders = [&home](int id) { return home.filePath(id == CSIDL_APPDATA ? "appdata" : "docs"); };
    setup.systemLanguageName = [systemLanguage] { return systemLanguage; };
    setup.updateAddress = setup.newsAddress = QStringLiteral("https://127.0.0.1:1");
    return setup;
}
