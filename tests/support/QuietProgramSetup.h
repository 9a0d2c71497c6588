#pragma once
#include "app/core/ProgramCore.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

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

// The program's language files, copied from the folder that holds them into the program's folder.
inline void CopyLanguageFiles(const QString& languageFolder, const QTemporaryDir& programFolder)
{
    for (const char* name : {"italiano.lng", "english.lng"})
        QFile::copy(languageFolder + QLatin1Char('/') + QLatin1String(name), programFolder.filePath(name));
}

// A box that opens would wait for a person: the closer closes it at once and counts it in
// `shown`, so that a test sees it instead of hanging. Stop the timer to answer a dialog yourself.
inline void StartClosingBoxes(QTimer& closer, int& shown)
{
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            box->close();
        }
    });
    closer.start();
}
