/*
 * Runs UserFolders against a throwaway home and compares the shared path table on disk byte for
 * byte. The fixture supplies a folder lookup and a state object. A test first lets CaricaPercorsi
 * read the table or fall back to default folders, then calls SalvaPercorsi and looks at the file.
 * What matters throughout is that the entries of other programs survive, whatever this program can
 * or cannot read or write.
 */
#include "engine/AppState.h"
#include "files/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace {

// A home with its own application-data and documents folders; the lookup answers with a
// trailing separator, as a root folder would.
class TemporaryHome : public testing::Test
{
protected:
    QString AppData() const { return m_home.filePath("appdata"); }
    QString Documents() const { return m_home.filePath("docs"); }
    QString TablePath() const { return AppData() + "/Velto/paths.set"; }
    // The returned object holds a lambda over this fixture and a pointer to m_state, so it must
    // not outlive the test.
    UserFolders Make()
    {
        return UserFolders(
            "Tarvo", "/opt/tarvo/bin/tarvo",
            [this](int id) {
                // An id other than these two gets a null string.
                return id == CSIDL_APPDATA ? AppData() + "/" : id == CSIDL_PERSONAL ? Documents() + "/" : QString();
            },
            &m_state);
    }
    QTemporaryDir m_home;
    AppState m_state;
};

TEST_F(TemporaryHome, FirstStartCreatesTheFoldersAndWritesASevenLineTable)
{
    UserFolders folders = Make();
    ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
    ASSERT_TRUE(folders.SalvaPercorsi());
    for (const QString& dir : {AppData() + "/Velto/Tarvo", Documents() + "/Velto/Crossovers",
                               Documents() + "/Velto/Docs/Tarvo"})
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    EXPECT_EQ(folders.FilePercorsi(), TablePath());
    EXPECT_EQ(folders.FileINI(), AppData() + "/Velto/Tarvo.ini");
    EXPECT_EQ(folders.FileEnvironment(), AppData() + "/Velto/Tarvo/Tarvo.env");
    // Seven lines are the version, the count line and five for the one program: name, executable,
    // settings folder, documents folder, docs folder. "Crossovers", the argument of
    // CaricaPercorsi, ends the fourth of these.
    const QString expected = "\"3.1.0\"\r\n1,0,0\r\n\"Tarvo\"\r\n\"/opt/tarvo/bin/tarvo\"\r\n\"" + AppData() +
                             "/Velto/Tarvo\"\r\n\"" + Documents() + "/Velto/Crossovers\"\r\n\"" + Documents() +
                             "/Velto/Docs/Tarvo\"\r\n";
    EXPECT_EQ(ReadFileBytes(TablePath()), expected.toLatin1());
    // The state keeps the routine and the file last worked on, here those of the save.
    EXPECT_EQ(m_state.RoutineCorrente, QString("SalvaPercorsi"));
    EXPECT_EQ(m_state.FileCorrente, TablePath());
}

TEST_F(TemporaryHome, OwnEntryFoundByTrimmedNameAndOtherProgramsKeptInOrder)
{
    // Three entries of five lines each, this program's in the middle with blanks and capitals in
    // its name.
    const QByteArray table = "\"3.1.0\"\r\n3,0,0\r\n"
                             "\"Altro\"\r\n\"/a/altro\"\r\n\"/a/set\"\r\n\"/a/doc\"\r\n\"/a/docs\"\r\n"
                             "\"  TARVO \"\r\n\"/old/tarvo\"\r\n\"/old/set\"\r\n\"/old/doc\"\r\n\"/old/docs\"\r\n"
                             "\"Terzo\"\r\n\"/t\"\r\n\"/t/set\"\r\n\"/t/doc\"\r\n\"/t/docs\"\r\n";
    ASSERT_TRUE(WriteFileBytes(TablePath(), table));
    UserFolders folders = Make();
    ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
    EXPECT_EQ(folders.Table.NumeroProgrammi(), 3);
    // Indices count from 1 and 0 means not found, so Entry(0) below has to be an empty entry.
    // Blanks at the ends and case do not count: "tarvo" finds "  TARVO ".
    EXPECT_EQ(folders.Table.IndiceProgramma("tarvo"), 2);
    EXPECT_EQ(folders.ThisProgram().CartellaImpostazioni, QString("/old/set"));
    EXPECT_EQ(folders.Table.IndiceProgramma("Nessuno"), 0);
    EXPECT_EQ(folders.Table.Entry(0), ProgramEntry{});
    EXPECT_EQ(TabellaPercorsi{}.IndiceProgramma("Tarvo"), 0);
    // Saving changes nothing in a known entry: the stored name keeps its blanks, and "/old/tarvo"
    // stays although the program now runs from /opt.
    ASSERT_TRUE(folders.SalvaPercorsi());
    EXPECT_EQ(ReadFileBytes(TablePath()), table);
}

// The table belongs to the other programs too: a table this program cannot read whole is left
// as it is, and this program's entry lives in memory for the run.
TEST_F(TemporaryHome, UnknownOrBrokenTableIsNeverWrittenOver)
{
    struct Case { const char* name; QByteArray table; bool readable; };
    // Only the table that ends too early makes the load return false. The count 1.9 stands before
    // two entries: cut to 1 it would lose "Terzo", rounded to 2 it would seem to fit, and neither
    // reading may lead to a rewrite.
    const Case cases[] = {
        {"unknown version", "\"4.0\"\r\n1,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n", true},
        {"fewer entries than counted", "\"3.1.0\"\r\n2,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n",
         false},
        {"count not a whole number",
         "\"3.1.0\"\r\n1.9,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n\"Terzo\"\r\n\"/e\"\r\n\"/f\"\r\n"
         "\"/g\"\r\n\"/h\"\r\n",
         true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(TablePath(), c.table));
        UserFolders folders = Make();
        EXPECT_EQ(folders.CaricaPercorsi("Crossovers"), c.readable) << c.name;
        if (c.readable) {
            EXPECT_EQ(folders.Table.NumeroProgrammi(), 1) << c.name;
            EXPECT_EQ(folders.ThisProgram().CartellaDocumenti, Documents() + "/Velto/Crossovers") << c.name;
        }
        // The result is not looked at, since only the bytes left on disk count here.
        folders.SalvaPercorsi();
        EXPECT_EQ(ReadFileBytes(TablePath()), c.table) << c.name;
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
    // An empty array stands for no table at all.
    for (const QByteArray& table : {QByteArray(), other}) {
        QFile::remove(TablePath());
        if (!table.isEmpty()) {
            ASSERT_TRUE(WriteFileBytes(TablePath(), table));
        }
        UserFolders folders = make();
        ASSERT_TRUE(folders.CaricaPercorsi("Crossovers"));
        EXPECT_EQ(folders.ThisProgram().CartellaDocumenti, home + "/Velto/Crossovers");
        EXPECT_TRUE(QFileInfo(home + "/Velto/Crossovers").isDir());
        // The save reports success although it leaves the table unwritten.
        EXPECT_TRUE(folders.SalvaPercorsi());
        EXPECT_EQ(QFileInfo::exists(TablePath()), !table.isEmpty());
        if (!table.isEmpty()) {
            EXPECT_EQ(ReadFileBytes(TablePath()), table);
        }
    }
}

} // namespace
