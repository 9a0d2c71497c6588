#pragma once
#include "app/Program.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The real program, built by its composition root on a program folder with the language files
// and a temporary home. A box that opens would wait for a person: it is closed at once and
// counted, so that a test sees it instead of hanging.
class ProgramRoot : public testing::Test
{
protected:
    ProgramRoot()
    {
        for (const char* name : {"italiano.lng", "english.lng"})
            QFile::copy(QString(TARVO_SOURCE_DIR "/lang/") + name, m_folder.filePath(name));
        m_setup.programFolder = m_folder.path();
        m_setup.executablePath = m_folder.filePath("tarvo");
        m_setup.specialFolders = [this](int id) { return m_home.filePath(id == CSIDL_APPDATA ? "appdata" : "docs"); };
        m_setup.systemLanguageName = [] { return QStringLiteral("English (United States)"); };
        // No server: the update check and the news find nobody listening on this machine.
        m_setup.updateAddress = m_setup.newsAddress = QStringLiteral("https://127.0.0.1:1");
        m_window.arguments = {QStringLiteral("/s")};
        m_window.screen = [] { return ScreenTwips{1920 * 15.0, 1080 * 15.0, 15, 15}; };
        m_window.endProgram = [] {};
        m_boxCloser.setInterval(20);
        QObject::connect(&m_boxCloser, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++m_boxesShown;
                box->close();
            }
        });
        m_boxCloser.start();
    }

    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    ProgramSetup m_setup;
    MainWindowSetup m_window;
    QTimer m_boxCloser;
    int m_boxesShown = 0;
};
