#include "engine/AppState.h"
#include "files/UserFolders.h"
#include "files/ui/LastProjectFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A home with its own application-data and documents folders; the lookup answers with a
// trailing separator, as a root folder would.
class TemporaryHome : public testing::Test
{
protected:
    QString AppData() const { return m_home.filePath("appdata"); }
    QString Documents() const { return m_home.filePath("docs"); }
    QString TablePath() const { return AppData() + "/Velto/paths.set"; }
    UserFolders Make()
    {
        return UserFolders(
            "Tarvo", "/opt/tarvo/bin/tarvo",
            [this](int id) {
                return id == CSIDL_APPDATA ? AppData() + "/" : id == CSIDL_PERSONAL ? Documents() + "/" : QString();
            },
            &m_state);
    }
    QTemporaryDir m_home;
    AppState m_state;
};

// A table of three programs, this one the second, line by line without the line ends.
QList<QByteArray> ThreeProgramsTable()
{
    return {"\"3.1.0\"",   "3,0,0",     "\"Altro\"",    "\"/a/altro\"", "\"/a/set\"", "\"/a/doc\"",
            "\"/a/docs\"", "\"Tarvo\"", "\"/o/tarvo\"", "\"/o/set\"",   "\"/o/doc\"", "\"/o/docs\"",
            "\"Terzo\"",   "\"/t\"",    "\"/t/set\"",   "\"/t/doc\"",   "\"/t/docs\""};
}

// The lines, each ending CR LF but the one at `crOnly` (when given), which ends with a lone CR.
QByteArray TableBytes(const QList<QByteArray>& lines, int crOnly = -1)
{
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i)
        bytes += lines[i] + (i == crOnly ? "\r" : "\r\n");
    return bytes;
}

TEST_F(TemporaryHome, FirstStartCreatesTheFoldersAndWritesASevenLineTable)
{
    UserFolders folders = Make();
    ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
    ASSERT_TRUE(folders.SalvaPercorsi());
    for (const QString& dir :
         {AppData() + "/Velto/Tarvo", Documents() + "/Velto/Crossovers", Documents() + "/Velto/Docs/Tarvo"})
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    EXPECT_EQ(folders.FilePercorsi(), TablePath());
    EXPECT_EQ(folders.FileINI(), AppData() + "/Velto/Tarvo.ini");
    EXPECT_EQ(folders.FileEnvironment(), AppData() + "/Velto/Tarvo/Tarvo.env");
    const QString expected = "\"3.1.0\"\r\n1,0,0\r\n\"Tarvo\"\r\n\"/opt/tarvo/bin/tarvo\"\r\n\"" + AppData()
        + "/Velto/Tarvo\"\r\n\"" + Documents() + "/Velto/Crossovers\"\r\n\"" + Documents() + "/Velto/Docs/Tarvo\"\r\n";
    EXPECT_EQ(ReadFileBytes(TablePath()), expected.toLatin1());
    EXPECT_EQ(m_state.RoutineCorrente, QString("SalvaPercorsi"));
    EXPECT_EQ(m_state.FileCorrente, TablePath());
}

TEST_F(TemporaryHome, OwnEntryFoundByTrimmedNameAndOtherProgramsKeptInOrder)
{
    const QByteArray table = "\"3.1.0\"\r\n3,0,0\r\n"
                             "\"Altro\"\r\n\"/a/altro\"\r\n\"/a/set\"\r\n\"/a/doc\"\r\n\"/a/docs\"\r\n"
                             "\"  TARVO \"\r\n\"/old/tarvo\"\r\n\"/old/set\"\r\n\"/old/doc\"\r\n\"/old/docs\"\r\n"
                             "\"Terzo\"\r\n\"/t\"\r\n\"/t/set\"\r\n\"/t/doc\"\r\n\"/t/docs\"\r\n";
    ASSERT_TRUE(WriteFileBytes(TablePath(), table));
    UserFolders folders = Make();
    ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
    EXPECT_EQ(folders.Table.NumeroProgrammi(), 3);
    EXPECT_EQ(folders.Table.IndiceProgramma("tarvo"), 2);
    EXPECT_EQ(folders.ThisProgram().CartellaImpostazioni, QString("/old/set"));
    EXPECT_EQ(folders.Table.IndiceProgramma("Nessuno"), 0);
    EXPECT_EQ(folders.Table.Entry(0), ProgramEntry{});
    EXPECT_EQ(TabellaPercorsi{}.IndiceProgramma("Tarvo"), 0);
    ASSERT_TRUE(folders.SalvaPercorsi());
    EXPECT_EQ(ReadFileBytes(TablePath()), table);
}

// Every text line of a table of three programs, damaged as a hand or a tool damages a line without
// changing the line count: the table is reported and left exactly as it was, so that no program's
// entry moves onto its neighbour's lines. A line that ends in a lone CR is no damage.
TEST_F(TemporaryHome, EveryDamagedLineOfTheTableIsReportedAndTheTableLeftAsItWas)
{
    const QList<QByteArray> lines = ThreeProgramsTable();
    const auto joined = [](const QList<QByteArray>& all, int crOnly = -1) { return TableBytes(all, crOnly); };
    struct Damage
    {
        const char* name;
        QByteArray (*apply)(const QByteArray& line);
    };
    const Damage damages[] = {
        {"an unclosed quote", [](const QByteArray& l) { return l.chopped(1); }},
        {"a quote added", [](const QByteArray& l) { return l + "\""; }},
        {"a second item", [](const QByteArray& l) { return l + ",\"x\""; }},
        {"text after the closing quote", [](const QByteArray& l) { return l + "x"; }},
        {"a number for a text", [](const QByteArray&) { return QByteArray("12"); }},
        {"an empty line", [](const QByteArray&) { return QByteArray(); }},
    };
    int cases = 0;
    for (int i = 2; i < lines.size(); ++i) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ", " + damage.name);
            QList<QByteArray> damaged = lines;
            damaged[i] = damage.apply(lines[i]);
            ASSERT_TRUE(WriteFileBytes(TablePath(), joined(damaged)));
            UserFolders folders = Make();
            EXPECT_FALSE(folders.CaricaPercorsi("Crossovers"));
            EXPECT_TRUE(folders.TableDamaged());
            folders.SalvaPercorsi();
            EXPECT_EQ(ReadFileBytes(TablePath()), joined(damaged));
            ++cases;
        }
        SCOPED_TRACE("line " + std::to_string(i + 1) + ", a lone CR");
        ASSERT_TRUE(WriteFileBytes(TablePath(), joined(lines, i)));
        UserFolders folders = Make();
        EXPECT_TRUE(folders.CaricaPercorsi("Crossovers"));
        ASSERT_TRUE(folders.SalvaPercorsi());
        EXPECT_EQ(ReadFileBytes(TablePath()), joined(lines));
    }
    EXPECT_EQ(cases, 15 * 6);
}

// The same table with its line count changed or cut short: a line deleted, doubled, joined to the
// next or split in the middle of its text, a line added at the end, the table cut at every byte of
// its last three lines. Each is reported and left as it was, or reads exactly the three entries;
// a version line that is no longer "3.1.0" alone makes the table one of another layout, read as
// empty and never written over. No entry ever takes a column from another line.
TEST_F(TemporaryHome, ATableWhoseLinesMovedOrWereCutIsReportedOrReadExactly)
{
    const QList<QByteArray> lines = ThreeProgramsTable();
    const QByteArray table = TableBytes(lines);
    ASSERT_TRUE(WriteFileBytes(TablePath(), table));
    const std::vector<ProgramEntry> entries = [&] {
        UserFolders intact = Make();
        EXPECT_TRUE(intact.CaricaPercorsi("Crossovers"));
        return intact.Table.Entries;
    }();
    ASSERT_EQ(entries.size(), 3u);
    const auto joined = [](const QList<QByteArray>& all) { return TableBytes(all); };
    struct Damaged
    {
        std::string what;
        QByteArray bytes;
        bool versionLine;
    };
    std::vector<Damaged> damaged;
    for (int i = 0; i < lines.size(); ++i) {
        const std::string at = " line " + std::to_string(i + 1);
        QList<QByteArray> deleted = lines;
        deleted.removeAt(i);
        QList<QByteArray> doubled = lines;
        doubled.insert(i, lines[i]);
        QList<QByteArray> split = lines;
        split[i] = lines[i].left(lines[i].size() / 2);
        split.insert(i + 1, lines[i].mid(lines[i].size() / 2));
        damaged.push_back({"deleted" + at, joined(deleted), i == 0});
        damaged.push_back({"doubled" + at, joined(doubled), i == 0});
        damaged.push_back({"split" + at, joined(split), i == 0});
        if (i + 1 < lines.size()) {
            QList<QByteArray> join = lines;
            join[i] += join.takeAt(i + 1);
            damaged.push_back({"joined to the next" + at, joined(join), i == 0});
        }
    }
    damaged.push_back({"last line added again", table + lines.last() + "\r\n", false});
    damaged.push_back({"empty line added", table + "\r\n", false});
    for (qsizetype cut = table.size() - lines.last().size() - lines[lines.size() - 2].size()
             - lines[lines.size() - 3].size() - 6;
         cut < table.size(); ++cut)
        damaged.push_back({"cut to " + std::to_string(cut) + " bytes", table.left(cut), false});
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(WriteFileBytes(TablePath(), d.bytes));
        UserFolders folders = Make();
        const bool read = folders.CaricaPercorsi("Crossovers");
        folders.SalvaPercorsi();
        if (read && folders.Table.Entries == entries)
            continue;
        EXPECT_EQ(ReadFileBytes(TablePath()), d.bytes);
        const bool anotherLayout = read && d.versionLine && folders.Table.NumeroProgrammi() == 1
            && folders.ThisProgram().CartellaImpostazioni == AppData() + "/Velto/Tarvo";
        EXPECT_TRUE(folders.TableDamaged() || anotherLayout);
    }
    EXPECT_EQ(damaged.size(), 100u);
}

// The table belongs to the other programs too: a table this program cannot read whole is left
// as it is, and this program's entry lives in memory for the run.
// Whatever state the shared table is in, this program keeps its last project and starts its
// dialogs in its own folders; a table it cannot read is reported and never written over.
TEST_F(TemporaryHome, UnknownOrBrokenTableIsNeverWrittenOver)
{
    struct Case
    {
        const char* name;
        QByteArray table;
        bool readable;
    };
    const QByteArray entry = "\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n";
    const Case cases[] = {
        {"unknown version", "\"4.0\"\r\n1,0,0\r\n" + entry, true},
        {"fewer entries than counted", "\"3.1.0\"\r\n2,0,0\r\n" + entry, false},
        {"a count of 2 with one and a half entries", "\"3.1.0\"\r\n2,0,0\r\n" + entry + "\"Tarvo\"\r\n\"/x\"\r\n",
         false},
        {"a negative count", "\"3.1.0\"\r\n-1,0,0\r\n" + entry, false},
        {"a count that is no number", "\"3.1.0\"\r\nmany,0,0\r\n" + entry, false},
        {"a count above 32767", "\"3.1.0\"\r\n32768,0,0\r\n" + entry, false},
        {"this program's entry without full paths",
         "\"3.1.0\"\r\n1,0,0\r\n\"Tarvo\"\r\n\"\"\r\n\"\"\r\n\"Crossovers\"\r\n\"\"\r\n", true},
        {"count not a whole number",
         "\"3.1.0\"\r\n1.9,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n\"Terzo\"\r\n\"/e\"\r\n\"/"
         "f\"\r\n"
         "\"/g\"\r\n\"/h\"\r\n",
         true},
    };
    const auto usesItsOwnFolders = [this](const UserFolders& folders) {
        EXPECT_EQ(folders.SettingsFolder(), AppData() + "/Velto/Tarvo");
        EXPECT_EQ(LastProjectPath(folders), AppData() + "/Velto/Tarvo/LastProject.TARVO");
        EXPECT_EQ(DocumentsFolder(folders), Documents() + "/Velto/Crossovers/");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(TablePath(), c.table));
        UserFolders folders = Make();
        EXPECT_EQ(folders.CaricaPercorsi("Crossovers"), c.readable);
        EXPECT_EQ(folders.TableDamaged(), !c.readable);
        if (c.readable) {
            EXPECT_EQ(folders.Table.NumeroProgrammi(), 1);
        }
        usesItsOwnFolders(folders);
        folders.SalvaPercorsi();
        EXPECT_EQ(ReadFileBytes(TablePath()), c.table);
    }

    // A table that is a folder or cannot be read at all: the message names the system's cause.
    QFile::remove(TablePath());
    ASSERT_TRUE(QDir().mkpath(TablePath()));
    UserFolders folders = Make();
    EXPECT_FALSE(folders.CaricaPercorsi("Crossovers"));
    EXPECT_TRUE(folders.TableDamaged());
    EXPECT_EQ(folders.TableError(), QString::fromLocal8Bit(std::strerror(EISDIR)));
    usesItsOwnFolders(folders);
    EXPECT_TRUE(folders.SalvaPercorsi());
    EXPECT_TRUE(QFileInfo(TablePath()).isDir());
    ASSERT_TRUE(QDir().rmdir(TablePath()));

    if (geteuid() != 0) { // the superuser reads any file
        ASSERT_TRUE(WriteFileBytes(TablePath(), "\"3.1.0\"\r\n1,0,0\r\n" + entry));
        QFile::setPermissions(TablePath(), QFileDevice::WriteOwner);
        UserFolders unreadable = Make();
        EXPECT_FALSE(unreadable.CaricaPercorsi("Crossovers"));
        EXPECT_FALSE(unreadable.TableError().isEmpty());
        usesItsOwnFolders(unreadable);
    }
}

// A home whose name the table's code page cannot write: this start keeps its entry in memory and
// leaves the table, present or not, as it was.
TEST_F(TemporaryHome, FolderOutsideTheCodePageIsNeverWrittenAsADamagedPath)
{
    const QString home = m_home.filePath("Ωmega");
    const auto make = [&] {
        return UserFolders("Tarvo", "/opt/tarvo/bin/tarvo", [&](int id) {
            return id == CSIDL_APPDATA ? AppData() + "/" : id == CSIDL_PERSONAL ? home + "/" : QString();
        });
    };
    const QByteArray other = "\"3.1.0\"\r\n1,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n";
    for (const QByteArray& table : {QByteArray(), other}) {
        QFile::remove(TablePath());
        if (!table.isEmpty()) {
            ASSERT_TRUE(WriteFileBytes(TablePath(), table));
        }
        UserFolders folders = make();
        ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
        EXPECT_EQ(folders.ThisProgram().CartellaDocumenti, home + "/Velto/Crossovers");
        EXPECT_TRUE(QFileInfo(home + "/Velto/Crossovers").isDir());
        EXPECT_TRUE(folders.SalvaPercorsi());
        EXPECT_EQ(QFileInfo::exists(TablePath()), !table.isEmpty());
        if (!table.isEmpty()) {
            EXPECT_EQ(ReadFileBytes(TablePath()), table);
        }
    }
}

} // namespace
