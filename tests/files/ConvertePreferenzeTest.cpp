/*
 * Runs ConvertePreferenze against a temporary home holding the previous version's files, and
 * checks its result, the shared state and what is left on disk. The fixture resolves the per-user
 * paths, a test writes the old files it needs, and Convert then passes the same state, folders and
 * file objects to the conversion. Values that must outlast the run are loaded again through fresh
 * objects. The cases cover a full conversion, a file that cannot be moved, unusable settings and
 * an old documents folder on its own.
 */
#include "engine/AppState.h"
#include "files/ConvertePreferenze.h"
#include "files/EnvironmentFile.h"
#include "files/UserFolders.h"
#include "files/WindowPlacementFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A home whose per-user folders are resolved, with the previous version's places beside them.
class PreviousVersion : public testing::Test
{
protected:
    void SetUp() override
    {
        // The folders have to be resolved before the two paths are asked for: m_settings and
        // m_placement are constructed with empty paths and get their real ones only here.
        ASSERT_TRUE(m_folders.CaricaPercorsi("Crossovers"));
        m_settings.SetPath(m_folders.FileEnvironment());
        m_placement.SetPath(m_folders.FileINI());
    }
    QString AppData() const { return m_home.filePath("appdata"); }
    QString OldFolder() const { return AppData() + "/Tarvo"; }
    QString OldFile() const { return OldFolder() + "/tarvo.ini"; }
    QString NewFolder() const { return AppData() + "/Velto/Tarvo"; }
    QString OldDocuments() const { return m_home.filePath("docs/Velto/QMT"); }

    // The old settings file: 51 lines, the given values set, the others empty.
    void WriteOldSettings(const std::map<int, QByteArray>& values, int lines = 51)
    {
        // A slot is a zero-based line position, so slot 15 lands on the sixteenth line. Values at
        // or past the line count are left out.
        QByteArray bytes;
        for (int slot = 0; slot < lines; ++slot)
            bytes += (values.count(slot) ? values.at(slot) : QByteArray()) + "\r\n";
        ASSERT_TRUE(WriteFileBytes(OldFile(), bytes));
    }
    // The content is the file's own name, so a moved copy can be told by its bytes.
    void WriteOldFile(const char* name) { ASSERT_TRUE(WriteFileBytes(OldFolder() + "/" + name, name)); }

    bool Convert() { return ConvertePreferenze({m_state, m_folders, m_settings, m_placement, m_lookup}); }

    // Declaration order matters: the lookup reads m_home, and the objects below it take the lookup
    // or the state when they are constructed.
    QTemporaryDir m_home;
    AppState m_state;
    SpecialFolderLookup m_lookup = [this](int id) { return m_home.filePath(id == CSIDL_APPDATA ? "appdata" : "docs"); };
    UserFolders m_folders{"Tarvo", "/opt/tarvo/bin/tarvo", m_lookup, &m_state};
    EnvironmentFile m_settings{m_state, QString()};
    WindowPlacementFile m_placement{QString(), &m_state};
};

const std::map<int, QByteArray> kOldSettings = {
    {1, "#TRUE#"}, {2, "#FALSE#"},  {5, "#FALSE#"},           {7, "120"},   {8, "4"},       {9, "60"},     {10, "0.5"},
    {11, "0.2"},   {13, "\"Ada\""}, {14, "\"italiano.lng\""}, {15, "1500"}, {16, "2500.5"}, {17, "12000"}, {18, "9000"},
    {26, "2"},     {36, "45"},      {20, "\"lost\""},
};

TEST_F(PreviousVersion, TakesTheOldSettingsOverIntoTheNewFilesBeforeDeletingThem)
{
    WriteOldSettings(kOldSettings);
    WriteOldFile("grafon10.prs");
    WriteOldFile("bode.prs");

    ASSERT_TRUE(Convert());
    const VariantArray& env = m_state.Environment;
    EXPECT_EQ(env(1), Variant::Boolean(true));
    EXPECT_EQ(env(5), Variant::Boolean(false));
    EXPECT_EQ(env(8), Variant::Integer16(4));
    // The old slot 8 fills two new ones, 8 and 32, while 7, 9, 10 and 11 move to 31, 33, 34 and
    // 35.
    EXPECT_EQ(env(32), Variant::Integer16(4));
    EXPECT_EQ(env(31), Variant::Integer16(120));
    EXPECT_EQ(env(33), Variant::Integer16(60));
    EXPECT_EQ(env(34), Variant::Double(0.5));
    EXPECT_EQ(env(35), Variant::Double(0.2));
    EXPECT_EQ(env(14), Variant::Text("italiano.lng"));
    EXPECT_EQ(env(23), Variant::Integer16(0));
    EXPECT_EQ(env(0), Variant::Text(""));
    // Slots 7 and 9 are empty because their values moved; 20 and 36 held "lost" and 45, which are
    // dropped.
    for (const int unset : {9, 20, 36, 7})
        EXPECT_TRUE(env(unset).IsEmpty()) << unset;
    // Slots 15 to 18 hold 1500, 2500.5, 12000 and 9000: the fraction is lost, and the last two
    // change places. The closing 2 comes from slot 26.
    EXPECT_EQ(m_placement.PosizioneFinestraPrincipale, (PosizioneFinestra{1500, 2500, 9000, 12000, 2}));

    // Both files hold the converted values already: a start that ends before its own write-back
    // (an update accepted) loses nothing.
    AppState reread;
    // Loading into a separate AppState proves the values come from the file and not from the state
    // the conversion filled.
    EnvironmentFile settings(reread, m_folders.FileEnvironment());
    ASSERT_TRUE(settings.CaricaEnvironment());
    EXPECT_EQ(reread.Environment(32), Variant::Integer16(4));
    EXPECT_EQ(reread.Environment(13), Variant::Text("Ada"));
    WindowPlacementFile placement(m_folders.FileINI());
    ASSERT_TRUE(placement.CaricaINIFile({28800, 16200, 15, 15}));
    EXPECT_EQ(placement.PosizioneFinestraPrincipale, (PosizioneFinestra{1500, 2500, 9000, 12000, 2}));

    EXPECT_FALSE(QFileInfo::exists(OldFolder()));
    EXPECT_EQ(ReadFileBytes(NewFolder() + "/bode.prs"), "bode.prs");
    // The old folder is gone, so these two files were deleted without being carried over, unlike
    // bode.prs.
    EXPECT_FALSE(QFileInfo::exists(NewFolder() + "/grafon10.prs"));
    EXPECT_FALSE(QFileInfo::exists(NewFolder() + "/tarvo.ini"));
}

TEST_F(PreviousVersion, AFileThatCannotBeMovedStaysAndTheConversionHolds)
{
    WriteOldSettings(kOldSettings);
    WriteOldFile("bode.prs");
    WriteOldFile("polar.prs");
    ASSERT_TRUE(QDir().mkpath(NewFolder() + "/bode.prs")); // nothing can be copied over a folder

    EXPECT_TRUE(Convert());
    AppState reread;
    EnvironmentFile settings(reread, m_folders.FileEnvironment());
    ASSERT_TRUE(settings.CaricaEnvironment());
    EXPECT_EQ(reread.Environment(8), Variant::Integer16(4));
    // One file left behind does not keep the old settings file, whose values are already in the
    // new one.
    EXPECT_FALSE(QFileInfo::exists(OldFile()));
    EXPECT_EQ(ReadFileBytes(OldFolder() + "/bode.prs"), "bode.prs") << "not copied, so not deleted";
}

TEST_F(PreviousVersion, WithoutAReadableOldSettingsFileNothingIsConverted)
{
    struct Case
    {
        const char* name;
        std::map<int, QByteArray> values;
        int lines;
    };
    // 40000 exceeds 32767, the highest signed 16-bit value, and 20 lines end at slot 19.
    const Case cases[] = {
        {"a placement that is no number", {{15, "\"left\""}}, 51},
        {"a window state beyond 16 bits", {{26, "40000"}}, 51},
        {"fewer than 51 values", {{8, "4"}}, 20},
    };
    for (const Case& c : cases) {
        WriteOldSettings(c.values, c.lines);
        EXPECT_FALSE(Convert()) << c.name;
        EXPECT_TRUE(QFileInfo::exists(OldFile())) << c.name;
        // The cases share one home, so a settings file written by one would also show up in the
        // next.
        EXPECT_FALSE(QFileInfo::exists(m_folders.FileEnvironment())) << c.name;
    }
}

TEST_F(PreviousVersion, AnOldDocumentsFolderAloneServesThisRunOnly)
{
    const QByteArray table = ReadFileBytes(m_folders.FilePercorsi());
    EXPECT_FALSE(Convert());
    EXPECT_EQ(m_folders.ThisProgram().CartellaDocumenti, m_home.filePath("docs/Velto/Crossovers"));
    EXPECT_FALSE(QFileInfo::exists(m_folders.FileEnvironment())) << "nothing old: nothing touched";

    ASSERT_TRUE(QDir().mkpath(OldDocuments()));
    // False means only that no settings were converted; the documents folder still changes.
    EXPECT_FALSE(Convert());
    EXPECT_EQ(m_folders.ThisProgram().CartellaDocumenti, OldDocuments());
    // The unchanged bytes show that the switch to the old folder lives in memory and is not saved.
    EXPECT_EQ(ReadFileBytes(m_folders.FilePercorsi()), table);
    EXPECT_EQ(m_state.RoutineCorrente, "ConvertePreferenze - Converte Documenti");
}

} // namespace
