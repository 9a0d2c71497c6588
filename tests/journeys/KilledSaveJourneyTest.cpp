#include "base/ReplaceFile.h"
#include "engine/AppState.h"
#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "support/FileBytes.h"
#include "support/KilledSave.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

// Saves stopped between writing their temporary and the rename, each in a process of its own that
// the fault hook ends there as a kill would: the project's, while the program runs, and those of
// the last project, the settings and the window placement once it has exited. The next save of the
// project, by Ctrl+S, leaves nothing beside it; the next start leaves nothing in the settings
// folders, also of the files it does not save itself.
TEST_F(Journey, WhatKilledSavesLeftGoesWithTheNextSaveAndTheNextStart)
{
    const QString project = SavedProject();
    const QString projectFolder = QFileInfo(project).path();
    StartProgram({project});
    ProgramCore& core = Running().Core();
    ASSERT_EQ(core.State.FileProgettoCorrente, project);
    const QByteArray saved = ReadFileBytes(project);
    EXPECT_TRUE(RunKilledBeforeRename([&] { SalvaQMT(core.Files, project, core.State.ProgettoCorrente); }));
    EXPECT_EQ(SaveTemporaries(projectFolder).size(), 1u);
    EXPECT_EQ(ReadFileBytes(project), saved);

    // Ctrl+S over the open file, and Yes to replacing it.
    m_answers.Forget();
    m_answers.On(QStringLiteral("QMessageBox"),
                 [](QWidget& dialog) { ClickOn(static_cast<QMessageBox&>(dialog).button(QMessageBox::Yes)); });
    SaveWithCtrlS(project);
    EXPECT_EQ(m_answers.Seen().filter(QStringLiteral("QMessageBox")).size(), 1);
    EXPECT_EQ(SaveTemporaries(projectFolder), QStringList());

    const QString settingsFolder = core.Folders.SettingsFolder();
    const QString makerFolder = QFileInfo(core.Folders.FileINI()).path();
    const QStringList settingsFiles = {core.Folders.FileEnvironment(), core.Folders.FileINI(),
                                       QDir(settingsFolder).filePath(QStringLiteral("LastProject.TARVO"))};
    ExitProgram();
    for (const QString& file : settingsFiles) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = ReadFileBytes(file);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(RunKilledBeforeRename([&] { ReplaceFileContents(file, bytes + bytes, FileErrorHandler()); }));
    }
    EXPECT_EQ(SaveTemporaries(settingsFolder).size() + SaveTemporaries(makerFolder).size(), 3u);

    StartProgram();
    EXPECT_NE(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse); // the last project, whole
    EXPECT_EQ(SaveTemporaries(settingsFolder), QStringList());
    EXPECT_EQ(SaveTemporaries(makerFolder), QStringList());
    EXPECT_EQ(SaveTemporaries(projectFolder), QStringList());
}
