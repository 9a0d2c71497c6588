#include "engine/EnvironmentIndex.h"
#include "files/WindowPlacementFile.h"
#include "journeys/DamagedFileJourney.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// What can stand in a settings file's place instead of a file the program can read.
struct InTheWay
{
    const char* name;
    std::function<bool(const QString& path)> make;
    // What was there is kept beside the new file under the damaged copy's name.
    std::function<bool(const QString& kept)> keptAside;
};

const InTheWay kInTheWay[] = {
    {"a file larger than any settings file",
     [](const QString& path) { return WriteFileBytes(path, QByteArray(2 * 1024 * 1024, '7')); },
     [](const QString& kept) { return QFileInfo(kept).size() == 2 * 1024 * 1024; }},
    {"a folder holding a file",
     [](const QString& path) { return WriteFileBytes(path + QStringLiteral("/notes.txt"), "mine"); },
     [](const QString& kept) { return ReadFileBytes(kept + QStringLiteral("/notes.txt")) == "mine"; }},
    {"a named pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
     [](const QString& kept) {
         struct stat info = {};
         return ::lstat(QFile::encodeName(kept).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
     }},
    {"a link to a device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
     [](const QString& kept) { return QFileInfo(kept).symLinkTarget() == QStringLiteral("/dev/zero"); }},
    {"a file without read permission",
     [](const QString& path) {
         return WriteFileBytes(path, "#TRUE#\r\n") && QFile::setPermissions(path, QFileDevice::WriteOwner);
     },
     [](const QString& kept) {
         QFile::setPermissions(kept, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         return ReadFileBytes(kept) == "#TRUE#\r\n";
     }},
};

// The program's settings files (by their place in the settings folder), with the lines each holds
// when written whole; the window placement, beside the folder, holds its two records.
struct SettingsFile
{
    const char* name;
    int lines;
};
const SettingsFile kSettingsFiles[] = {
    {"Tarvo.env", 51},    {"grafon0.prs", 716},  {"grafon1.prs", 716},
    {"grafon2.prs", 716}, {"grafon10.prs", 158}, {"../Tarvo.ini", 0},
};

bool WrittenWhole(const SettingsFile& file, const QByteArray& bytes)
{
    return file.lines > 0 ? bytes.count("\r\n") == file.lines : bytes.size() == WindowPlacementFile::RecordBytes;
}

using SettingsFileInTheWay = DamagedFileJourney;

} // namespace

// Whatever stands in a settings file's place that cannot be read, the start names it in a box, the
// exit keeps it aside under the damaged copy's name and writes a whole settings file, and the next
// start is a quiet one. Where it cannot be moved aside, the exit says that the settings were not
// saved, naming the file.
TEST_F(SettingsFileInTheWay, EachIsToldOfKeptAsideAndReplacedByAWholeFile)
{
    StartProgram();
    ExitProgram(); // the settings folder and its files, as a first run leaves them
    for (const SettingsFile& file : kSettingsFiles) {
        const QString path = QDir::cleanPath(QDir(SettingsFolder()).filePath(QString::fromLatin1(file.name)));
        const QString kept = path + QStringLiteral(".damaged");
        for (const InTheWay& thing : kInTheWay) {
            if (std::string(thing.name) == "a file without read permission" && geteuid() == 0)
                continue; // the superuser reads anything
            SCOPED_TRACE(std::string(file.name) + ", " + thing.name);
            QFile::remove(path);
            QFile::remove(kept);
            ASSERT_TRUE(thing.make(path));
            m_messages.clear();
            ASSERT_TRUE(StartShowsTheMainWindow());
            ASSERT_EQ(m_messages.size(), 1);
            EXPECT_TRUE(m_messages[0].contains(QDir::toNativeSeparators(path))) << m_messages[0].toStdString();
            ExitProgram();
            EXPECT_EQ(m_messages.size(), 1) << "the exit had nothing to say";
            EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
            EXPECT_TRUE(WrittenWhole(file, ReadFileBytes(path)));
            EXPECT_TRUE(thing.keptAside(kept));
            QDir(kept).removeRecursively();
            QFile::remove(kept);

            m_messages.clear();
            ASSERT_TRUE(StartShowsTheMainWindow());
            EXPECT_EQ(m_messages, QStringList()) << "the next start is quiet";
            ExitProgram();
        }

        // A folder that cannot be moved aside: an older copy, itself a folder that holds a file,
        // has the name.
        SCOPED_TRACE(std::string(file.name) + ", a folder that cannot be moved aside");
        QFile::remove(path);
        ASSERT_TRUE(WriteFileBytes(path + QStringLiteral("/notes.txt"), "mine"));
        ASSERT_TRUE(WriteFileBytes(kept + QStringLiteral("/older.txt"), "older"));
        m_messages.clear();
        ASSERT_TRUE(StartShowsTheMainWindow());
        ExitProgram();
        ASSERT_FALSE(m_messages.isEmpty());
        EXPECT_TRUE(m_messages.back().contains(QDir::toNativeSeparators(path))) << m_messages.back().toStdString();
        EXPECT_EQ(ReadFileBytes(path + QStringLiteral("/notes.txt")), "mine");
        EXPECT_EQ(ReadFileBytes(kept + QStringLiteral("/older.txt")), "older");
        QDir(path).removeRecursively();
        QDir(kept).removeRecursively();
    }
}

// A settings file the user has write-protected stays as it is: the box of the save that fails
// names it and says that the settings were not saved, and that the changes of the session are lost
// only when the session changed one of them. That nothing is lost is said once a run: the
// settings, which the start saves too, have it said at the start, and the exit says only a loss.
TEST_F(SettingsFileInTheWay, AWriteProtectedFileStaysAndTheExitSaysTheSettingsWereNotSaved)
{
    StartProgram();
    ExitProgram(); // the settings folder and its files, as a first run leaves them
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString cause = QString::fromLocal8Bit(std::strerror(EACCES));
    // A change of a setting the file holds, made during the session.
    const std::map<std::string, std::function<void(ProgramCore&)>> changes = {
        {"Tarvo.env", [](ProgramCore& c) { c.State.Environment(EnvAngoloFuoriAsse) = Variant::Integer16(45); }},
        {"grafon0.prs", [](ProgramCore& c) { c.Core.Response.SetGridStyle(3 - c.Core.Response.GridStyle()); }},
        {"grafon1.prs", [](ProgramCore& c) { c.Core.Impedance.SetGridStyle(3 - c.Core.Impedance.GridStyle()); }},
        {"grafon2.prs", [](ProgramCore& c) { c.Core.FineResponse.SetGridStyle(3 - c.Core.FineResponse.GridStyle()); }},
        {"grafon10.prs", [](ProgramCore& c) { c.Core.VerticalPolar.SetTitle(QStringLiteral("Changed")); }},
        {"../Tarvo.ini", [](ProgramCore& c) { c.Placement.PosizioneFinestraAltoparlante.Left += 15; }},
    };
    for (const SettingsFile& file : kSettingsFiles) {
        const QString path = QDir::cleanPath(QDir(SettingsFolder()).filePath(QString::fromLatin1(file.name)));
        const QByteArray before = ReadFileBytes(path);
        ASSERT_TRUE(QFile::setPermissions(path, readOnly));
        const bool savedAtStart = std::string(file.name) == "Tarvo.env";
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(file.name) + (changed ? ", a setting changed" : ", nothing changed"));
            m_messages.clear();
            ASSERT_TRUE(StartShowsTheMainWindow());
            if (changed)
                changes.at(file.name)(Running().Core());
            const auto box = [&](int text) {
                return Running().Core().Lingua.LanguageString(text).arg(QDir::toNativeSeparators(path), cause);
            };
            QStringList expected;
            if (savedAtStart || !changed)
                expected << box(330);
            if (changed)
                expected << box(328);
            ExitProgram();
            EXPECT_EQ(m_messages, expected);
            EXPECT_EQ(ReadFileBytes(path), before);
            // What this user may do (for the superuser, anything) aside.
            EXPECT_EQ(QFile::permissions(path) & readOnly, readOnly);
            EXPECT_FALSE(QFile::permissions(path)
                         & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
        }
        QFile::setPermissions(path, readOnly | QFileDevice::WriteOwner);
    }
}
