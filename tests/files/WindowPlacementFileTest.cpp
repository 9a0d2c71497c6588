/*
 * Pins down the 40-byte window placement file: its byte layout, how a load treats missing, short
 * or unreadable files, and how a placement is fitted to the screen. CaricaINIFile fills the two
 * placement records and passes the main window's through the screen fit, while SalvaINIFile writes
 * both back. A load that fails also decides what the next save does, because the thing in the way
 * is first moved to a copy beside it. FitPlacementToScreen is tried on its own with a table of
 * cases.
 */
#include "files/WindowPlacementFile.h"
#include "support/FileBytes.h"
#include "support/HostileFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Placements are in twips, so the pixel size is multiplied out: 1920 pixels at 15 twips give
// 28800.
ScreenTwips Screen(int widthPixels, int heightPixels, double twipsPerPixel = 15)
{
    return {widthPixels * twipsPerPixel, heightPixels * twipsPerPixel, twipsPerPixel, twipsPerPixel};
}

TEST(WindowPlacementFile, FortyLittleEndianBytesWithReservedZerosAndLaterBytesKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tarvo.ini");
    // The filler is 0x7f so that the reserved bytes show up as zero only if the save really writes
    // them.
    ASSERT_TRUE(WriteFileBytes(path, QByteArray(40, '\x7f') + "tail"));
    WindowPlacementFile ini(path);
    ini.CaricaINIFile(Screen(1920, 1080));
    // Set after the load, which would otherwise replace them with the filler's values.
    ini.PosizioneFinestraPrincipale = {0x01020304, -2, 0x0A0B0C0D, 300, 2};
    ini.PosizioneFinestraAltoparlante = {1, 2, 3, 4, -1};
    ASSERT_TRUE(ini.SalvaINIFile());
    // A record is four 32-bit numbers (Left, Top, Height, Width), a 16-bit state and two zero
    // bytes, 20 in all. The lowest byte comes first: 300 is 0x12c and becomes 2c 01 00 00, and -2
    // becomes fe ff ff ff.
    const QByteArray expected = QByteArray::fromHex("04030201"
                                                    "feffffff"
                                                    "0d0c0b0a"
                                                    "2c010000"
                                                    "0200"
                                                    "0000"
                                                    "01000000"
                                                    "02000000"
                                                    "03000000"
                                                    "04000000"
                                                    "ffff"
                                                    "0000")
        + "tail";
    EXPECT_EQ(ReadFileBytes(path), expected);

    WindowPlacementFile reread(path);
    // The nines must all be gone after the load. The main window's record is not compared, because
    // the load fits it to the screen and its huge height would change.
    reread.PosizioneFinestraAltoparlante = {9, 9, 9, 9, 9};
    ASSERT_TRUE(reread.CaricaINIFile(Screen(1920, 1080)));
    EXPECT_EQ(reread.PosizioneFinestraAltoparlante, (PosizioneFinestra{1, 2, 3, 4, -1}));
}

TEST(WindowPlacementFile, MissingFileGivesCentredDefaultAndShortFileKeepsFieldsBeyondItsEnd)
{
    QTemporaryDir dir;
    WindowPlacementFile missing(dir.filePath("none.ini"));
    ASSERT_TRUE(missing.CaricaINIFile(Screen(1280, 1024)));
    // The screen is 19200 by 15360 twips and the default window 15360 wide by 11520 high, so Left
    // is (19200 - 15360) / 2 = 1920 and Top (15360 - 11520) / 2 = 1920. The second window gets no
    // such default and stays zero.
    EXPECT_EQ(missing.PosizioneFinestraPrincipale, (PosizioneFinestra{1920, 1920, 11520, 15360, 0}));
    EXPECT_EQ(missing.PosizioneFinestraAltoparlante, PosizioneFinestra{});

    const QString shortPath = dir.filePath("short.ini");
    // Ten bytes hold Left 300, Top 200 and only half of Height. A field cut in two counts as
    // absent, so Height keeps 6000 instead of taking the 10 27 that is there.
    ASSERT_TRUE(WriteFileBytes(shortPath,
                               QByteArray::fromHex("2c010000"
                                                   "c8000000"
                                                   "1027")));
    WindowPlacementFile shortFile(shortPath);
    shortFile.PosizioneFinestraPrincipale.Height = 6000;
    shortFile.PosizioneFinestraPrincipale.Width = 9000;
    ASSERT_TRUE(shortFile.CaricaINIFile(Screen(1920, 1080)));
    EXPECT_EQ(shortFile.PosizioneFinestraPrincipale, (PosizioneFinestra{300, 200, 6000, 9000, 0}));
}

TEST(WindowPlacementFile, SavedPlacementIsFittedToTheScreen)
{
    struct Case
    {
        const char* name;
        ScreenTwips screen;
        PosizioneFinestra in, out;
    };
    // On the 1024 screen, 15360 by 11520 twips, the inset is 3 * 15 = 45 and is taken off both
    // sides: 15360 - 90 = 15270 and 11520 - 90 = 11430. At 12 twips per pixel it is 36. The saved
    // place and size play no part there.
    const Case cases[] = {
        {"1024 wide: maximised with a 3-pixel inset",
         Screen(1024, 768),
         {500, 500, 3000, 4000, 0},
         {45, 45, 11430, 15270, 2}},
        {"800 wide at 12 twips per pixel", Screen(800, 600, 12), {0, 0, 0, 0, 1}, {36, 36, 7128, 9528, 2}},
        {"nothing saved on 1280 x 1024", Screen(1280, 1024), {0, 0, 0, 0, 0}, {1920, 1920, 11520, 15360, 0}},
        {"Left 0 re-centres", Screen(1280, 1024), {0, 600, 6000, 9000, 0}, {5100, 4680, 6000, 9000, 0}},
        {"negative Left re-centres", Screen(1280, 1024), {-60, 600, 6000, 9000, 2}, {5100, 4680, 6000, 9000, 2}},
        {"wider than the screen, positive place kept",
         Screen(1280, 1024),
         {300, 300, 20000, 30000, 0},
         {300, 300, 15360, 19200, 0}},
        {"wider than the screen, re-centred", Screen(1280, 1024), {0, 300, 6000, 30000, 0}, {0, 4680, 6000, 19200, 0}},
        {"half twip goes to the even neighbour", Screen(1283, 1024), {0, 0, 0, 0, 0}, {1942, 1920, 11520, 15360, 0}},
    };
    // On larger screens size is cut to the screen before centring: a width of 30000 becomes 19200,
    // which gives Left 0 and not a negative number. A Left of 0 or less re-centres Top as well,
    // even a positive one. On 1283 pixels Left is (19245 - 15360) / 2 = 1942.5, which goes to
    // 1942.
    for (const Case& c : cases) {
        PosizioneFinestra p = c.in;
        FitPlacementToScreen(p, c.screen);
        EXPECT_EQ(p, c.out) << c.name;
    }
}

// Whatever stands in the file's place and cannot be read whole (a file far larger than any
// settings file, a folder, a named pipe) gives nothing at the load, which says so, and is kept
// aside as Tarvo.ini.damaged at the save, which writes the two records alone. Where it cannot be
// moved aside (an older copy there is a folder that holds a file), nothing is written and the
// save says why, naming the file.
TEST(WindowPlacementFile, WhatCannotBeReadWholeIsKeptAsideBeforeAWholeFileIsWritten)
{
    struct InTheWay
    {
        const char* name;
        std::function<bool(const QString& path)> make;
        std::function<bool(const QString& kept)> keptAside;
    };
    // Writing notes.txt below the path turns the path itself into a folder. The pipe is only asked
    // for its kind, since opening one that has no writer could block the test.
    const InTheWay things[] = {
        {"a 100 MB file", [](const QString& path) { return MakeHostileFile(path, HostileFile::Huge); },
         [](const QString& kept) { return QFileInfo(kept).size() == 100 * 1000 * 1000; }},
        {"a folder holding a file", [](const QString& path) { return WriteFileBytes(path + "/notes.txt", "mine"); },
         [](const QString& kept) { return ReadFileBytes(kept + "/notes.txt") == "mine"; }},
        {"a named pipe", [](const QString& path) { return MakeHostileFile(path, HostileFile::NamedPipe); },
         [](const QString& kept) { return QFileInfo(kept).exists() && !QFileInfo(kept).isFile(); }},
    };
    for (const InTheWay& thing : things) {
        SCOPED_TRACE(thing.name);
        // A fresh folder for each thing, so that no .damaged copy from the round before is in the
        // way.
        QTemporaryDir dir;
        const QString path = dir.filePath("Tarvo.ini");
        ASSERT_TRUE(thing.make(path));
        QStringList notSaved;
        WindowPlacementFile ini(path, nullptr, {},
                                [&](const QString& cause, const QString& file) { notSaved << file + ": " + cause; });
        // Given before the load to show that a failed load leaves the fields alone; the save then
        // writes these same values.
        ini.PosizioneFinestraAltoparlante = {1, 2, 3, 4, 0};
        EXPECT_FALSE(ini.CaricaINIFile(Screen(1920, 1080)));
        EXPECT_TRUE(ini.Damaged());
        EXPECT_EQ(ini.PosizioneFinestraAltoparlante, (PosizioneFinestra{1, 2, 3, 4, 0}));
        EXPECT_EQ(ini.DamagedCopyPath(), path + ".damaged");
        ASSERT_TRUE(ini.SalvaINIFile());
        EXPECT_EQ(ReadFileBytes(path),
                  PlacementBytes(ini.PosizioneFinestraPrincipale, ini.PosizioneFinestraAltoparlante));
        EXPECT_TRUE(thing.keptAside(ini.DamagedCopyPath()));
        EXPECT_EQ(notSaved, QStringList());

        // A second reader finds a whole file, so the damage mark does not outlast the save.
        WindowPlacementFile again(path);
        EXPECT_TRUE(again.CaricaINIFile(Screen(1920, 1080)));
        EXPECT_FALSE(again.Damaged());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("Tarvo.ini");
    ASSERT_TRUE(WriteFileBytes(path + "/notes.txt", "mine"));
    // A folder that holds a file cannot be replaced by a rename, so the move aside must fail.
    ASSERT_TRUE(WriteFileBytes(path + ".damaged/older.txt", "older"));
    QStringList notSaved;
    WindowPlacementFile ini(path, nullptr, {}, [&](const QString& cause, const QString& file) { notSaved << file; });
    ini.CaricaINIFile(Screen(1920, 1080));
    EXPECT_FALSE(ini.SalvaINIFile());
    // The failure is reported once, under the path of the file itself and not that of the copy.
    EXPECT_EQ(notSaved, QStringList{path});
    EXPECT_EQ(ReadFileBytes(path + "/notes.txt"), "mine");
    EXPECT_EQ(ReadFileBytes(path + ".damaged/older.txt"), "older");
}

} // namespace
