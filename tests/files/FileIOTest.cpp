/*
 * Checks the file routines against real files in temporary folders, with fakes for the message
 * boxes and the pointer. The path, existence, copy and date tests call plain functions and compare
 * results, while the open, write and dialog tests pass a fixture's services and then read the
 * boxes, beeps and state it recorded. Within one test the recorded messages add up from call to
 * call unless they are cleared, so the expected counts depend on the order of the calls.
 */
#include "FileFakes.h"
#include "base/Variant.h"
#include "files/FileIO.h"
#include "files/PathPieces.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

TEST(PathPieces, AnswerTheTableWithEitherSeparator)
{
    struct Row
    {
        const char* path;
        const char* folder;
        const char* name;
        const char* base;
        const char* extension;
    };
    // The base name and extension split at the last dot of the whole path, even one in a folder
    // name: "C:\My.Projects\Box" gives "My" and ".Projects/Box". A drive colon ends the folder but
    // not the base name, so "C:Box.qmt" has folder "C:" and base "C:Box". A path with neither
    // drive nor leading slash gets a "/" in front of its folder.
    const Row rows[] = {
        {"C:\\Projects\\Box.qmt", "C:/Projects/", "Box.qmt", "Box", ".qmt"},
        {"Box.qmt", "/", "Box.qmt", "Box", ".qmt"},
        {"", "/", "", "", ""},
        {"Projects\\Box", "/Projects/", "Box", "Box", ""},
        {"C:Box.qmt", "C:", "Box.qmt", "C:Box", ".qmt"},
        {"C:\\My.Projects\\Box", "C:/My.Projects/", "Box", "My", ".Projects/Box"},
        {"Box.tar.gz", "/", "Box.tar.gz", "Box.tar", ".gz"},
        {"/home/u/", "/home/u/", "", "", ""},
    };
    for (const Row& row : rows) {
        // Both spellings of a path must give the same pieces, because results come back with
        // forward slashes whichever separator went in.
        for (const QString& path : {QString(row.path), QString(row.path).replace('\\', '/')}) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(GetFolder(path), QString(row.folder));
            EXPECT_EQ(GetFileName(path), QString(row.name));
            EXPECT_EQ(GetBaseName(path), QString(row.base));
            EXPECT_EQ(GetExtension(path), QString(row.extension));
        }
    }
}

TEST(FileExists, FindsVisibleFilesFoldersAndWildcards)
{
    QTemporaryDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.filePath("Box.qmt"), "x"));
    ASSERT_TRUE(WriteFileBytes(dir.filePath(".hidden"), "x"));
    QDir(dir.path()).mkdir("Sub");
    const QString windowsStyle = QString(dir.path()).replace('/', '\\');

    // An empty or blank path is not found, even when folders count.
    EXPECT_FALSE(FileExists("", false));
    EXPECT_FALSE(FileExists("   ", true));
    EXPECT_TRUE(FileExists(dir.filePath("Box.qmt"), false));
    EXPECT_TRUE(FileExists(windowsStyle + "\\Box.qmt", false));
    EXPECT_FALSE(FileExists(dir.filePath("Missing.qmt"), false));
    EXPECT_FALSE(FileExists(dir.filePath(".hidden"), false));
    // The second argument decides whether a folder counts as existing: the same path fails with
    // false and succeeds with true.
    EXPECT_FALSE(FileExists(dir.filePath("Sub"), false));
    EXPECT_TRUE(FileExists(dir.filePath("Sub"), true));
    EXPECT_TRUE(FileExists(windowsStyle + "\\*.*", false));
    EXPECT_TRUE(FileExists(dir.filePath("B?x.*"), false));
    // Sub is an empty folder, so the pattern has nothing to match although the folder itself
    // exists.
    EXPECT_FALSE(FileExists(dir.filePath("Sub/*.*"), false));
}

TEST(OpenFile, MissingFileShowsTheErrorBoxWithThePath)
{
    FileServicesFixture f;
    // Set beforehand so that the check below proves the failure put the default pointer back.
    f.pointer.waiting = true;
    QTemporaryDir dir;
    const QString path = dir.filePath("Missing.tarvo");
    QFile file;
    EXPECT_FALSE(OpenFile(f.services, path, file, FileReadText));
    EXPECT_FALSE(file.isOpen());
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_TRUE(f.messages.messages[0].endsWith("\rFile: " + path));
    EXPECT_TRUE(f.messages.messages[0].startsWith("No such file"));
    EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Critical);
    EXPECT_EQ(f.messages.beeps, 1);
    EXPECT_FALSE(f.pointer.waiting);

    // The same QFile is used again after the failure; the second box is added to the first, hence
    // the count of 2.
    EXPECT_FALSE(OpenFile(f.services, dir.path(), file, FileReadText)); // a folder
    EXPECT_EQ(f.messages.messages.size(), 2);
}

TEST(OpenFile, ModesCreateEmptyOrKeepTheFile)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    QFile file;
    ASSERT_TRUE(OpenFile(f.services, path, file, FileBinary)); // created when missing
    file.write("abc");
    file.close();
    ASSERT_TRUE(OpenFile(f.services, path, file, FileBinary)); // never emptied
    // Reading begins at the start of the file, so the three bytes written before the close come
    // back whole.
    EXPECT_EQ(file.readAll(), QByteArray("abc"));
    file.close();
    ASSERT_TRUE(OpenFile(f.services, path, file, FileWriteText)); // emptied
    file.close();
    EXPECT_EQ(ReadFileBytes(path), QByteArray());
    EXPECT_TRUE(f.messages.messages.isEmpty());
}

TEST(WriteWholeFile, FailureLeavesThePreviousFileAndIsReported)
{
    FileServicesFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("Box.tarvo");
    ASSERT_TRUE(WriteWholeFile(f.services, path, "first"));
    EXPECT_EQ(ReadFileBytes(path), QByteArray("first"));
    ASSERT_TRUE(WriteWholeFile(f.services, path, "second"));
    EXPECT_EQ(ReadFileBytes(path), QByteArray("second"));

    // A disk that fills up while writing: the size limit makes the write fail part way, or at
    // its first byte. The box names the system's cause, never an unknown error.
    const QString cause = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const rlim_t room : {rlim_t(4096), rlim_t(0)}) {
        SCOPED_TRACE(room);
        // Leaves this round's box alone in the list, so the count of 1 and index 0 refer to this
        // failure.
        f.messages.messages.clear();
        {
            // The limit lives just for this block, and the 65536 bytes written exceed it in both
            // rounds.
            FileSizeLimit limit(room);
            EXPECT_FALSE(WriteWholeFile(f.services, path, QByteArray(64 * 1024, 'x')));
        }
        EXPECT_EQ(ReadFileBytes(path), QByteArray("second"));
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_EQ(f.messages.messages[0], cause + "\rFile: " + path);
        // A failed write must leave no second visible file beside the old one, such as a partly
        // written copy.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Box.tarvo"});
    }
}

TEST(FileDialog, TitlesCancelAndTheOverwriteQuestion)
{
    FileServicesFixture f;
    FakeFileChooser chooser;
    QTemporaryDir dir;
    const QString existing = dir.filePath("Box.qmt");
    ASSERT_TRUE(WriteFileBytes(existing, "x"));
    // Passed to each call and changed by it: a cancelled dialog leaves it as it was, while a
    // chosen path replaces it.
    QString name = "start.qmt";

    chooser.answer = "";
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 0, "QMT|*.qmt", "qmt"), QString());
    EXPECT_TRUE(f.state.DialogCancelled);
    EXPECT_EQ(chooser.lastTitle, QString("LS251"));
    EXPECT_EQ(name, QString("start.qmt"));

    chooser.answer = existing;
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 0, "QMT|*.qmt", "qmt"), existing);
    EXPECT_FALSE(f.state.DialogCancelled);
    EXPECT_TRUE(f.messages.messages.isEmpty()); // opening never asks

    f.messages.answer = MessageBoxService::Answer::No;
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 1, "QMT|*.qmt", "qmt"), QString());
    EXPECT_TRUE(f.state.DialogCancelled);
    // Refusing to overwrite returns an empty path and counts as cancelled, yet the name already
    // holds the chosen path.
    EXPECT_EQ(name, existing);
    EXPECT_EQ(chooser.lastTitle, QString("LS252"));
    // The first box of the whole test, since the two opening calls showed none; the later counts
    // of 2 and 3 build on it.
    ASSERT_EQ(f.messages.messages.size(), 1);
    EXPECT_EQ(f.messages.messages[0], existing + "\nLS255\nLS256");
    EXPECT_EQ(f.messages.icons[0], MessageBoxService::Icon::Exclamation);

    f.messages.answer = MessageBoxService::Answer::Yes;
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 1, "QMT|*.qmt", "qmt"), existing);
    EXPECT_FALSE(f.state.DialogCancelled);

    chooser.answer = dir.filePath("New.qmt");
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 1, "QMT|*.qmt", "qmt"), chooser.answer);
    EXPECT_EQ(f.messages.messages.size(), 2); // no question for a new file

    // A hidden file is written over only after the question as well.
    chooser.answer = dir.filePath(".Hidden.qmt");
    ASSERT_TRUE(WriteFileBytes(chooser.answer, "h"));
    f.messages.answer = MessageBoxService::Answer::No;
    EXPECT_EQ(FileDialog(f.services, chooser, dir.path(), name, 1, "QMT|*.qmt", "qmt"), QString());
    EXPECT_EQ(f.messages.messages.size(), 3);
}

TEST(CopyFolderFiles, CopiesVisibleFilesAndReplaces)
{
    QTemporaryDir source, target;
    ASSERT_TRUE(WriteFileBytes(source.filePath("a.env"), "new"));
    ASSERT_TRUE(WriteFileBytes(source.filePath(".hidden"), "h"));
    QDir(source.path()).mkdir("Sub");
    ASSERT_TRUE(WriteFileBytes(source.filePath("Sub/b.env"), "b"));
    // An older file of the same name is put in place because QFile::copy alone refuses to
    // overwrite one.
    ASSERT_TRUE(WriteFileBytes(target.filePath("a.env"), "old"));
    EXPECT_TRUE(CopyFolderFiles(source.path(), target.path()));
    EXPECT_EQ(ReadFileBytes(target.filePath("a.env")), QByteArray("new"));
    // Lists hidden entries and folders too, so a copied ".hidden" or "Sub" would show up here.
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"a.env"});
    EXPECT_FALSE(CopyFolderFiles(source.filePath("Missing"), target.path()));
}

TEST(ParseDate, ReadsByTheLocaleAndTrimsTheCallersValue)
{
    // The optional lets the test end one locale scope and start the next within the same function.
    std::optional<LocaleScope> locale;
    locale.emplace(LocaleScope::Italian());
    Variant value = Variant::Text(" 12/03/2020 ");
    // Italian order puts the day first, making this 12 March, and a text without a time gives
    // midnight.
    EXPECT_EQ(ParseDate(value), QDateTime(QDate(2020, 3, 12), QTime(0, 0)));
    EXPECT_EQ(value, Variant::Text("12/03/2020"));
    Variant withTime = Variant::Text("1/2/99 10:30");
    // Single digits are accepted for day and month, and the year 99 is read as 1999.
    EXPECT_EQ(ParseDate(withTime), QDateTime(QDate(1999, 2, 1), QTime(10, 30)));

    locale.reset();
    locale.emplace(QLocale(QLocale::English, QLocale::UnitedStates));
    Variant american = Variant::Text("12/03/2020");
    // The text that was 12 March above is 3 December here, since the month comes first.
    EXPECT_EQ(ParseDate(american).date(), QDate(2020, 12, 3));
    Variant iso = Variant::Text("2020-03-12");
    EXPECT_EQ(ParseDate(iso).date(), QDate(2020, 3, 12));

    // Words, a day that does not exist and an empty text all give the current moment instead of an
    // invalid date.
    for (const char* notADate : {"tomorrow", "31/02/2020", ""}) {
        Variant text = Variant::Text(notADate);
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime parsed = ParseDate(text);
        EXPECT_GE(parsed, before.addSecs(-1)) << notADate;
        // The result is held between two clock readings; the second of slack on the lower one
        // admits a time whose milliseconds were dropped.
        EXPECT_LE(parsed, QDateTime::currentDateTime()) << notADate;
    }
}

} // namespace
