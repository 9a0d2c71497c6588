/*
 * Checks that the store's settings survive both ways of keeping them: a host's property store,
 * addressed by name and holding only what differs from the defaults, and a settings file with one
 * value per line at a fixed place. A typical test changes one store, saves it, loads a second one
 * and compares the two. SetPropertiesFile both names the file and loads it when it exists, so it
 * is called before SaveProperties on the writing side and is itself the load on the reading side.
 * Curve points and enabled curves are not part of the file.
 */
#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodePropertiesFile.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/HostPropertyStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/FileBytes.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The graph's name within its host, which also serves as title and print title when none was kept.
const QString kHost = QStringLiteral("BodeGraph1");

// The first n lines of a file, each with its CR LF.
QByteArray FirstLines(const QByteArray& bytes, int n)
{
    qsizetype end = 0;
    // The bytes must hold at least n lines. Past the last one the search finds nothing and starts
    // over near the beginning, which would give a wrong cut.
    for (int i = 0; i < n; ++i)
        end = bytes.indexOf("\r\n", end) + 2;
    return bytes.left(end);
}

QList<QByteArray> Lines(const QByteArray& bytes)
{
    // Expects each line to end in CR LF. The split leaves an empty piece after the last line feed,
    // which is removed, and each other piece loses its carriage return: two lines give three
    // pieces, then two.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

class BodeProperties : public testing::Test
{
protected:
    // The store is given the name without the extension and adds it itself; reading the file
    // directly needs it.
    QString PrsPath(const QString& name) const { return m_dir.filePath(name + ".prs"); }
    std::unique_ptr<BodeCurveStore> NewStore() { return std::make_unique<BodeCurveStore>(m_texts); }

    FakeLanguageTexts m_texts;
    QTemporaryDir m_dir;
};

TEST_F(BodeProperties, AnEmptyHostStoreGivesEveryDefaultAndAWrittenOneReadsBackWhatItKeeps)
{
    HostPropertyStore empty;
    BodeCurveStore store(m_texts);
    // Nothing is in the host store, so each value below is the default used when a property is
    // missing.
    store.ReadProperties(empty, kHost);
    EXPECT_EQ(store.Title(), kHost);
    EXPECT_EQ(store.PrintTitle(), kHost);
    EXPECT_EQ(store.TitleColor(), RgbColour(0, 0, 221));
    EXPECT_EQ(store.GridStyle(), 0); // no default of its own
    EXPECT_EQ(store.Smoothing(), 3);
    EXPECT_EQ(store.xAxisCaption(), "Freq.");
    EXPECT_EQ(store.CursorColor(), 204);
    EXPECT_EQ(store.RangeColor(), 65280);
    EXPECT_TRUE(store.ToolBox());
    EXPECT_EQ(store.PenDown(), 20);
    EXPECT_EQ(store.PenUp(), 20000);
    EXPECT_EQ(store.CurveColor(0), RgbColour(0, 0, 128));
    EXPECT_EQ(store.CurveColor(7), RgbColour(128, 128, 128));
    EXPECT_EQ(store.CurveColor(8), 0);
    EXPECT_EQ(store.CurveStyle(10), 2);
    EXPECT_EQ(store.CurveUDM(6), "ohm");
    EXPECT_EQ(store.CurveYMin(5), -180.0f);
    EXPECT_EQ(store.CurveYRange(5), 180.0f);
    EXPECT_EQ(store.CurveCaption(3), "Curva-3");

    // Every value a writer keeps comes back; a fresh graph's values are all defaults but a few.
    store.SetGridStyle(1);
    store.SetTitle("Risposta");
    store.SetTitleVisible(false);
    store.SetSmoothing(6);
    store.SetEnableTitleChange(true);
    // Over three decades the axis now ends at 2000 Hz, so the pen-up limit set next just fits.
    store.SetxMin(2);
    store.SetPenUp(2000);
    store.SetCurveColor(4, RgbColour(1, 2, 3));
    store.SetCurveCaption(19, "Totale");
    store.SetCurveSmoothing(2, true);
    store.SetEnableCurvePenDown(9, true);
    store.SetCurveEnabled(12, true);
    HostPropertyStore written;
    store.WriteProperties(written, kHost);
    // Leaving out defaults means that a default may not be changed lightly: a host's saved graph
    // without the property would then read back differently.
    EXPECT_FALSE(written.Contains("CURVECOLOR(0)")); // equal to its default: not kept
    EXPECT_TRUE(written.Contains("gridstyle"));

    BodeCurveStore again(m_texts);
    again.ReadProperties(written, kHost);
    const BodeGraphSettings& a = store.Settings();
    const BodeGraphSettings& b = again.Settings();
    EXPECT_EQ(b.GridStyle, 1);
    EXPECT_EQ(b.Title, "Risposta");
    EXPECT_FALSE(b.TitleVisible);
    EXPECT_EQ(b.Smoothing, 6);
    EXPECT_TRUE(b.EnableTitleChange);
    EXPECT_EQ(b.xMin, 2.0f);
    // Compared with the writing store and not with a number, because the setters clamp the pen
    // limits to the axis.
    EXPECT_EQ(b.PenUp, a.PenUp);
    EXPECT_EQ(b.PenDown, a.PenDown);
    // Goes through every curve, not only the changed ones, so a value written under the wrong
    // curve's number is found too.
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        const BodeCurve& x = store.Curve(c);
        const BodeCurve& y = again.Curve(c);
        EXPECT_TRUE(x.Color == y.Color && x.Caption == y.Caption && x.Smoothed == y.Smoothed
                    && x.EnablePenDown == y.EnablePenDown && x.Enabled == y.Enabled && x.Width == y.Width)
            << c;
    }
}

TEST_F(BodeProperties, SettersStoreAnnounceAndRedrawAsEachPropertyDoes)
{
    BodeCurveStore store(m_texts);
    QSignalSpy announced(&store, &BodeCurveStore::PropertyAnnounced);
    QSignalSpy redrawn(&store, &BodeCurveStore::RedrawRequested);
    QSignalSpy pictureCleared(&store, &BodeCurveStore::BackgroundPictureCleared);

    // A new store has grid style 2. Setting 2 again changes nothing and stays silent, -1 and 4 are
    // out of range and ignored, and only 1 is stored, announced and followed by a redraw.
    struct Case
    {
        int style;
        int announced;
        int redrawn;
        int stored;
    };
    for (const Case& c : {Case{2, 0, 0, 2}, Case{-1, 0, 0, 2}, Case{4, 0, 0, 2}, Case{1, 1, 1, 1}}) {
        announced.clear();
        redrawn.clear();
        store.SetGridStyle(c.style);
        EXPECT_EQ(announced.size(), c.announced) << c.style;
        EXPECT_EQ(redrawn.size(), c.redrawn) << c.style;
        EXPECT_EQ(store.GridStyle(), c.stored) << c.style;
    }

    redrawn.clear();
    // A value that is no valid smoothing turns it off instead of being ignored, so 2 gives 0 and
    // not the earlier value. None of these calls asks for a redraw.
    store.SetSmoothing(2);
    EXPECT_EQ(store.Smoothing(), 0);
    store.SetSmoothing(6);
    EXPECT_EQ(store.Smoothing(), 6);
    EXPECT_TRUE(redrawn.isEmpty());

    announced.clear();
    // Background picture and transparency are tied together: turning transparency off clears the
    // picture, and both properties are announced whichever of the two changes.
    store.SetTransparent(false);
    EXPECT_EQ(pictureCleared.size(), 1);
    store.BackgroundPictureSet();
    QStringList names;
    for (const QList<QVariant>& a : announced)
        names << a.at(0).toString();
    EXPECT_EQ(names, QStringList({"Transparent", "Picture", "Picture", "Transparent"}));

    // The axis runs from 20 to 20000 Hz, so 5 is raised to its start and 123456 lowered to its
    // end.
    store.SetPenDown(5); // clamped to the axis, read back whole
    store.SetPenUp(123456);
    EXPECT_EQ(store.PenDown(), 20);
    EXPECT_EQ(store.PenUp(), 20000);

    // The highest curve number, not how many there are: curve 19 is usable, and 20 throws below.
    EXPECT_EQ(store.CurveCount().ToInteger(), 19);
    EXPECT_EQ(store.CursorY(5), 0);
    // Reading with a curve number out of range gives a neutral value here, 0 for the cursor and
    // false for the pen switch, while the scale switch throws.
    EXPECT_EQ(store.CursorY(25), 0);
    store.SetCurveScaleCaption(2, 5, "mid");
    // A scale 4 or a position 11 does not exist. Such a write is dropped, and reading the same
    // place gives an empty text.
    store.SetCurveScaleCaption(4, 5, "none");
    store.SetCurveScaleCaption(0, 11, "none");
    EXPECT_EQ(store.CurveScaleCaption(2, 5), "mid");
    EXPECT_EQ(store.CurveScaleCaption(4, 5), "");
    EXPECT_EQ(store.CurveScaleCaption(0, 11), "");
    store.SetEnableCurvePenDown(3, true);
    EXPECT_TRUE(store.EnableCurvePenDown(3));
    // Asked twice on purpose: reading must not use up or change the switch.
    EXPECT_TRUE(store.EnableCurvePenDown(3));
    EXPECT_FALSE(store.EnableCurvePenUp(25));
    EXPECT_THROW(store.SetEnableCurveScale(20, true), std::out_of_range);
}

TEST_F(BodeProperties, SettingsFileOfTheDefaultsHas716LinesInItsForms)
{
    BodeCurveStore store(m_texts);
    store.SetPropertiesFile(m_dir.filePath("defaults")); // no file yet: nothing loaded
    store.SaveProperties();
    const QByteArray bytes = ReadFileBytes(PrsPath("defaults"));
    const QList<QByteArray> lines = Lines(bytes);
    ASSERT_EQ(lines.size(), BodePropertiesFile::LineCount);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines[0], "#FALSE#");  // gradient
    EXPECT_EQ(lines[1], "16777215"); // back colour
    EXPECT_EQ(lines[5], "2");        // grid style
    EXPECT_EQ(lines[6], "#TRUE#");   // scale visible
    // The title's visibility is written as a number, -1 for true, unlike the other switches with
    // their #TRUE# and #FALSE#. Files depend on this form.
    EXPECT_EQ(lines[9], "-1");       // title visible, a number
    EXPECT_EQ(lines[10], "20");      // xMin
    EXPECT_EQ(lines[13], "#FALSE#"); // cursor switch
    // The indices count from 0. Curve c starts at 15 + 34 * c, so curve 1 begins at 49, and after
    // 20 curves the remaining lines begin at 695.
    EXPECT_EQ(lines[15], QByteArray::number(store.CurveColor(0)));
    EXPECT_EQ(lines[15 + 8], "\"dB\"");
    EXPECT_EQ(lines[15 + 9], "\"LS200 0\"");
    EXPECT_EQ(lines[15 + 20], ""); // reserved
    EXPECT_EQ(lines[15 + 34], QByteArray::number(store.CurveColor(1)));
    EXPECT_EQ(lines[696], "0"); // smoothing
    EXPECT_EQ(lines[715], "");
    // The whole file, byte for byte; TARVO_REGENERATE_GOLDEN rewrites it for a deliberate change.
    const QString golden = QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/bode-defaults.prs");
    // The file is rewritten before it is compared, so a run with this variable set passes whatever
    // changed. Look at the difference in the fixture before keeping it.
    if (qEnvironmentVariableIsSet("TARVO_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(WriteFileBytes(golden, bytes));
    }
    EXPECT_EQ(bytes, ReadFileBytes(golden));
}

TEST_F(BodeProperties, SettingsFileRoundTripRestoresTheLookAndEmptiesTheCurves)
{
    BodeCurveStore store(m_texts);
    // Named before the changes: there is no such file yet, so nothing is loaded over them.
    store.SetPropertiesFile(m_dir.filePath("g0"));
    store.SetGridStyle(3);
    store.SetTitle("Risposta, totale"); // commas survive: texts are quoted
    store.SetBackColor(RgbColour(10, 20, 30));
    store.SetRangeColor(RgbColour(0, 0, 255));
    store.SetEnableColorsChange(true);
    store.SetSmoothing(3);
    store.SetCurveCaption(5, "a, b");
    store.SetCurvePermanent(5, true);
    store.SetCurveYMaxStep(5, 7);
    // Enabled and given a value only to show below that neither comes back from the file.
    store.SetCurveEnabled(5, true);
    store.SetCurves(5, 100, 42);
    store.SaveProperties();

    BodeCurveStore loaded(m_texts);
    loaded.SetPropertiesFile(m_dir.filePath("g0"));
    EXPECT_EQ(loaded.GridStyle(), 3);
    EXPECT_EQ(loaded.Title(), "Risposta, totale");
    EXPECT_EQ(loaded.BackColor(), RgbColour(10, 20, 30));
    EXPECT_EQ(loaded.RangeColor(), RgbColour(0, 0, 255));
    EXPECT_TRUE(loaded.EnableColorsChange());
    EXPECT_EQ(loaded.Smoothing(), 3);
    EXPECT_EQ(loaded.CurveCaption(5), "a, b");
    EXPECT_TRUE(loaded.CurvePermanent(5));
    EXPECT_EQ(loaded.Curve(5).YMaxStep, 7.0f);
    EXPECT_FALSE(loaded.CurveEnabled(5));
    EXPECT_EQ(loaded.Curves(5, 100), 0.0f);
    // Saving what was loaded gives the same file.
    loaded.SetPropertiesFile(m_dir.filePath("g1"));
    loaded.SaveProperties();
    // The first file was saved with curve 5 enabled, the second with it disabled. They are equal
    // because the file does not hold that state.
    EXPECT_EQ(ReadFileBytes(PrsPath("g1")), ReadFileBytes(PrsPath("g0")));
    // The load asked the next redraw for a capture: curve 5, permanent in the file, leaves a trace.
    loaded.SetCurveEnabled(5, true);
    loaded.SetCurveVisible(5, true);
    BodeView view;
    // The size is in twips, 800 by 480 pixels of 15. Position 0 afterwards means one trace was
    // captured, though nobody reported changed curves here.
    PrepareRedraw(loaded, view, FixedTextMeasure(), 12000, 7200);
    EXPECT_EQ(loaded.HistoryPosition(), 0);
}

// A line that gives nothing (damaged, a decimal comma) costs only its own setting, which keeps what
// the graph had; a file that ends early gives nothing but the range colour, when every line up to
// it is whole; an axis the grid cannot draw keeps the graph's axis, a scale beyond the
// largest single the curve's scale. Every other setting of the file is taken (the custom colours
// among them), the curves are emptied, and the store tells its host that the file was damaged.
TEST_F(BodeProperties, ADamagedLineCostsOnlyItsOwnSetting)
{
    BodeCurveStore source(m_texts);
    source.SetGridStyle(1);
    source.SetGraphBackColor(RgbColour(9, 9, 9));
    source.SetRangeColor(RgbColour(1, 1, 1));
    source.SetPropertiesFile(m_dir.filePath("source"));
    source.SaveProperties();
    const QByteArray whole = ReadFileBytes(PrsPath("source"));
    QList<QByteArray> lines = Lines(whole);
    auto withLine = [&](int line, const QByteArray& value) {
        QList<QByteArray> changed = lines;
        changed[line - 1] = value;
        return changed.join("\r\n") + "\r\n";
    };

    struct Case
    {
        const char* name;
        QByteArray bytes;
        int gridStyle; // 1 from the file, 2 the graph's own
        bool rangeColour;
        bool damaged;
        // Cases that leave this out expect the rest of the file to be taken; only files that end
        // early set it to false.
        bool othersTaken = true; // the file's other settings (its back colour)
    };
    // The limits are met from both sides. Five decades from 2 Hz end exactly at 200 kHz and are
    // taken; 3.5 decades from 200 Hz end near 632 kHz and are refused. A scale from 2E+38 over
    // 1E+38 ends at 3E+38, below the largest single of about 3.4E+38, while 3E+38 over 3E+38 ends
    // beyond it. Extra lines at the end and values in reserved lines are no damage.
    const Case cases[] = {
        {"700 lines", FirstLines(whole, 700), 2, false, true, false},
        {"ends in the last nine lines", FirstLines(whole, 710), 2, true, true, false},
        {"ends before the range colour's line", FirstLines(whole, 706), 2, false, true, false},
        {"extra lines", whole + "1\r\n\"x\"\r\n", 1, true, false},
        {"a reserved line holding a value", withLine(16 + 25, "\"spare\""), 1, true, false},
        {"a reserved line holding two", withLine(16 + 25, "0,5"), 1, true, false},
        {"a text where a number stands", withLine(2, "\"white\""), 1, true, true},
        {"a decimal comma", withLine(2, "0,5"), 1, true, true},
        {"a grid style with a decimal comma", withLine(6, "1,5"), 2, true, true},
        {"xMin 30", withLine(11, "30"), 1, true, true},
        {"xRange below one decade", withLine(12, "0.5"), 1, true, true},
        {"axis past 200 kHz", withLine(11, "200").replace("\r\n3\r\n\"", "\r\n3.5\r\n\""), 1, true, true},
        {"grid style 5", withLine(6, "5"), 2, true, true},
        // The level curves' scales (span, then start) end within the largest single, or beyond it.
        {"level scales from 2E+38 over 1E+38",
         QByteArray(whole).replace("\r\n50\r\n50\r\n1\r\n", "\r\n1E+38\r\n2E+38\r\n1\r\n"), 1, true, false},
        {"five decades from 2 Hz", withLine(11, "2").replace("\r\n3\r\n\"", "\r\n5\r\n\""), 1, true, false},
        {"level scales from 3E+38 over 3E+38",
         QByteArray(whole).replace("\r\n50\r\n50\r\n1\r\n", "\r\n3E+38\r\n3E+38\r\n1\r\n"), 1, true, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(PrsPath("case"), c.bytes));
        BodeCurveStore store(m_texts);
        // Enabled before the load, to show that even a damaged file empties the curves.
        store.SetCurveEnabled(0, true);
        store.SetPropertiesFile(m_dir.filePath("case"));
        EXPECT_EQ(store.GridStyle(), c.gridStyle) << c.name;
        EXPECT_EQ(store.GraphBackColor() == RgbColour(9, 9, 9), c.othersTaken) << c.name;
        EXPECT_FALSE(store.CurveEnabled(0)) << c.name;
        // A range colour that was not taken leaves the new store's own value, 0.
        EXPECT_EQ(store.RangeColor(), c.rangeColour ? RgbColour(1, 1, 1) : 0) << c.name;
        EXPECT_EQ(store.SettingsFileDamaged(), c.damaged) << c.name;
        // Start plus span is the top of the scale. An accepted pair whose sum overflows would
        // become infinite here, so this holds for refused scales too, which keep the graph's own.
        for (int curve = 0; curve < BodeCurveStore::NumberOfCurves; ++curve)
            EXPECT_TRUE(std::isfinite(store.CurveYMin(curve) + store.CurveYRange(curve))) << c.name;
    }
}

TEST_F(BodeProperties, ALoadedAxisClampsThePenRangeToItsEnd)
{
    BodeCurveStore source(m_texts);
    // Three decades from 2 Hz end at 2000 Hz.
    source.SetxMin(2);
    source.SetPropertiesFile(m_dir.filePath("axis"));
    source.SaveProperties();

    BodeCurveStore store(m_texts); // 20 Hz to 20 kHz drawn
    store.SetPropertiesFile(m_dir.filePath("axis"));
    EXPECT_EQ(store.xMin(), 2);
    // 20 Hz lies within the loaded axis and stays; 20000 Hz lies beyond its end and comes down to
    // 2000.
    EXPECT_EQ(store.PenDown(), 20);
    EXPECT_EQ(store.PenUp(), 2000);
}

} // namespace
