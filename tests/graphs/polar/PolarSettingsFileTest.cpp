/*
 * Checks how a curve store's settings travel through its .prs file and through the host's stored
 * properties. The tests save from one store, often alter the file's bytes by line index, and load
 * the result into a second store, so that nothing carried over in memory can hide a fault.
 * Assigning Settings().PropertiesFile just names the file, while SetPropertiesFile also loads it,
 * and the tests choose between them for that reason. A file with missing lines is refused whole,
 * whereas an impossible span costs just that span; SettingsFileDamaged reports both.
 */
#include "PolarStoreFixture.h"
#include "graphs/common/HostPropertyStore.h"
#include "graphs/polar/store/PolarPropertiesFile.h"
#include "support/FileSizeLimit.h"
#include "support/LocaleScope.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Each test gets a temporary directory of its own, which is removed with the fixture. The store
// and the texts come from the base fixture.
class PolarSettingsFile : public PolarStoreFixture
{
protected:
    // The path as the store is given it, without the extension; the file itself is found at
    // Path().
    QString Base() const { return dir.filePath("grafon10"); }
    QString Path() const { return Base() + ".prs"; }

    // Reads without text translation, so the carriage returns stay visible to the comparisons. A
    // file that can't be opened gives an empty array.
    QByteArray FileBytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(Path());
        // A failed ASSERT leaves just this helper, and the calling test runs on. Without the Text
        // flag, the line ends are written exactly as passed in.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Each line keeps its '\r': "a\r\nb\r\n" splits into "a\r", "b\r" and an empty rest, which is
    // dropped. Bytes that don't end in '\n' would lose their last line here.
    static QList<QByteArray> Lines(const QByteArray& bytes)
    {
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast(); // after the last line end
        return lines;
    }
    // Everything the file keeps, changed from its creation value.
    void ChangeEverything()
    {
        // These assignments bypass the setters, so the values derived from them, such as AngleMax,
        // aren't brought up to date in this store.
        PolarGraphSettings& s = store.Settings();
        s.GradientBackground = true;
        s.BackColor = 1;
        s.GraphBackColor = 2;
        s.GridColor = 3;
        s.GridFineColor = 4;
        s.GridStyle = 1;
        s.ScaleVisible = false;
        s.Title = QString::fromUtf8("Direttività, verticale");
        s.TitleColor = 5;
        s.TitleVisible = false;
        s.AngleMin = -90;
        s.AngleRange = 180;
        s.AngleVariable = true;
        s.RRange = 30.5f;
        s.UDM = "Pa";
        s.EnableCursor = true;
        s.CursorColor = 204;
        s.EnableGradient = s.EnableCurvesPermanent = s.EnableCurvesCaptionChange = true;
        s.EnableCurvesColorChange = s.EnableScaleChange = s.EnableColorsChange = s.EnableTitleChange = true;
        // The values differ from curve to curve, so settings loaded into the wrong curve are
        // noticed: colours 100 to 103, styles 1 to 4, widths 2 to 5.
        for (int c = 0; c < 4; ++c) {
            store.SetCurveColor(c, 100 + c);
            store.SetCurveStyle(c, static_cast<std::int16_t>(c + 1));
            store.SetCurveCaption(c, QStringLiteral("Curve %1").arg(c));
            store.SetCurveWidth(c, static_cast<std::int16_t>(c + 2));
            store.SetCurveVisible(c, true);
            store.SetCurvePermanent(c, c % 2 == 0);
            store.SetEnableCurveScale(c, true);
        }
    }

    QTemporaryDir dir;
};

TEST_F(PolarSettingsFile, TheDefaultsGiveTheGoldenFileWhateverTheLocale)
{
    // Names the file without loading it; SaveProperties then writes to this path.
    store.Settings().PropertiesFile = Base();
    store.SaveProperties();
    QFile golden(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/polar-defaults.prs"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray expected = golden.readAll();
    EXPECT_EQ(FileBytes(), expected);

    const QList<QByteArray> lines = Lines(expected);
    ASSERT_EQ(lines.size(), PolarPropertiesFile::LineCount);
    for (const QByteArray& line : lines)
        EXPECT_TRUE(line.endsWith('\r'));
    EXPECT_EQ(lines[0], "#FALSE#\r");
    EXPECT_EQ(lines[9], "-1\r") << "TitleVisible as an Integer";
    // With red in the lowest byte, 8388608 (0x800000) is a blue of 128, and 32768 (0x8000) below
    // is a green of 128. The two curves' colours stand 30 lines apart.
    EXPECT_EQ(lines[17], "8388608\r") << "curve 0's colour";
    EXPECT_EQ(lines[47], "32768\r") << "curve 1's colour";

    const LocaleScope german(LocaleScope::German());
    store.SaveProperties();
    EXPECT_EQ(FileBytes(), expected) << "under a comma locale";
    // A whole number looks the same with either decimal sign, so a fraction is needed to show that
    // the point is kept under the comma locale.
    store.Settings().RRange = 2.5f;
    store.SaveProperties();
    EXPECT_EQ(Lines(FileBytes())[13], "2.5\r");
}

TEST_F(PolarSettingsFile, ARoundTripRestoresEveryValueLeavesRMinAndEmptiesTheCurves)
{
    store.Settings().PropertiesFile = Base();
    ChangeEverything();
    store.SaveProperties();
    // Copied before the second store exists, as the values that the load has to reproduce.
    const PolarGraphSettings saved = store.Settings();
    std::array<PolarCurve, 4> savedCurves;
    for (int c = 0; c < 4; ++c)
        savedCurves[static_cast<std::size_t>(c)] = store.Curve(c);

    PolarCurveStore other(texts);
    // RMin isn't in the file, so the loading store must keep its own -24. The curve value set
    // below gives the load something to empty.
    other.SetRMin(-24);
    other.SetCurveEnabled(1, true);
    other.SetCurves(1, 45, 3.5f);
    other.SetPropertiesFile(Base()); // loads
    PolarGraphSettings expected = saved;
    // What the load derives or leaves alone: RMax is the store's own RMin plus the file's span,
    // -24 + 30.5 = 6.5, and AngleMax is -90 + 180 = 90.
    expected.RMin = -24;
    expected.RMax = -24 + 30.5f;
    expected.AngleMax = 90;
    expected.NewData = true;
    PolarGraphSettings loaded = other.Settings();
    // The plot's place and AutoReference aren't part of the round trip, so they are levelled on
    // both sides before the comparison.
    loaded.PlotRadius = expected.PlotRadius = 0;
    loaded.PlotCenterX = expected.PlotCenterX = 0;
    loaded.PlotCenterY = expected.PlotCenterY = 0;
    loaded.AutoReference = expected.AutoReference = 0;
    EXPECT_TRUE(loaded == expected);
    EXPECT_EQ(other.Title(), QString::fromUtf8("Direttività, verticale"));
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        PolarCurve expectedCurve = savedCurves[static_cast<std::size_t>(c)];
        expectedCurve.Enabled = false;
        expectedCurve.Values.fill(0);
        EXPECT_TRUE(other.Curve(c) == expectedCurve);
    }
    EXPECT_EQ(other.Curves(1, 45), 0.0f);
}

// A copy cut after any line, its reserved lines at the end included, is refused whole: not even
// its complete first lines are taken, since a lost line would have moved them. The store tells its
// host.
TEST_F(PolarSettingsFile, ACopyCutAfterAnyLineIsRefusedWhole)
{
    store.Settings().PropertiesFile = Base();
    ChangeEverything();
    store.SaveProperties();
    // Must be read before the next block, which saves a store with default settings over the same
    // file.
    const QList<QByteArray> lines = Lines(FileBytes());

    const QList<QByteArray> ownLines = [this] {
        PolarCurveStore own(texts);
        own.Settings().PropertiesFile = Base();
        own.SaveProperties();
        return Lines(FileBytes());
    }();
    // Runs from an empty file to one that lacks just its last line; the complete file is left out,
    // since that one loads.
    for (int kept = 0; kept < PolarPropertiesFile::LineCount; ++kept) {
        QByteArray cut;
        for (int i = 0; i < kept; ++i)
            cut += lines[i] + '\n';
        WriteFile(cut);
        PolarCurveStore other(texts);
        other.Settings().PropertiesFile = Base();
        other.SetCurveEnabled(0, true);
        other.LoadProperties();
        EXPECT_TRUE(other.SettingsFileDamaged()) << "cut after " << kept << " lines";
        // The curves are emptied even when the file is refused.
        EXPECT_FALSE(other.Curve(0).Enabled) << "cut after " << kept << " lines";
        // Saving again shows what the store holds after the refusal: were a single changed setting
        // taken from the cut file, these lines would differ from the defaults.
        other.SaveProperties();
        ASSERT_EQ(Lines(FileBytes()), ownLines) << "cut after " << kept << " lines";
    }
}

TEST_F(PolarSettingsFile, ReservedLinesMayHoldAnyValue)
{
    store.Settings().PropertiesFile = Base();
    ChangeEverything();
    store.SaveProperties();
    QList<QByteArray> lines = Lines(FileBytes());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A reserved line is written empty, so just "\r" is left of it. Numbers and quoted texts
        // take turns here, to show that neither kind disturbs the load.
        if (lines[i] == "\r")
            lines[i] = i % 2 ? "42\r" : "\"reserved\"\r";
    }
    WriteFile(lines.join('\n') + '\n');
    PolarCurveStore other(texts);
    other.SetPropertiesFile(Base());
    EXPECT_EQ(other.UDM(), "Pa");
    EXPECT_EQ(other.CurveCaption(3), "Curve 3");
    EXPECT_TRUE(other.EnableTitleChange());
}

TEST_F(PolarSettingsFile, CursorColourAbsentFromTheStoredPropertiesIs204AlsoAfterARoundTrip)
{
    // An empty property store stands for a host in which the property was never saved.
    store.ReadStoredProperties(HostPropertyStore{}, "pgrpVerticale");
    EXPECT_EQ(store.CursorColor(), 204);
    store.Settings().PropertiesFile = Base();
    store.SaveProperties();
    PolarCurveStore other(texts);
    other.SetPropertiesFile(Base());
    EXPECT_EQ(other.CursorColor(), 204);
}

TEST_F(PolarSettingsFile, WritingStoredPropertiesKeepsOnlyWhatDiffersFromTheirDefaults)
{
    store.ReadStoredProperties(HostPropertyStore{}, "PolarGraph1");
    HostPropertyStore written;
    store.WriteStoredProperties(written, "PolarGraph1");
    // These two are written even at their defaults, so the count is 2 and not 0.
    EXPECT_EQ(written.Size(), 2) << "Transparent and Picture only";
    EXPECT_TRUE(written.Contains("transparent"));
    EXPECT_TRUE(written.Contains("picture"));

    store.SetGridStyle(1);
    store.SetTitle("Verticale");
    store.SetAngleRange(180);
    store.SetAngleMin(-90);
    store.SetRMin(-24);
    store.SetCurveCaption(2, "Asse");
    store.WriteStoredProperties(written, "PolarGraph1");
    // The names here and above are in another case than the ones written, so the lookup must
    // ignore case.
    EXPECT_EQ(written.ReadProperty("gridstyle", Variant()), Variant::Integer16(1));
    EXPECT_EQ(written.ReadProperty("TITLE", Variant()), Variant::Text("Verticale"));
    EXPECT_EQ(written.ReadProperty("CurveCaption(2)", Variant()), Variant::Text("Asse"));

    PolarCurveStore other(texts);
    other.ReadStoredProperties(written, "PolarGraph1");
    EXPECT_EQ(other.AngleMin(), -90);
    EXPECT_EQ(other.AngleMax(), 90);
    // The span was never set, so this is RMin plus the default span: -24 + 50 = 26.
    EXPECT_EQ(other.RMax(), 26.0f);
    EXPECT_EQ(other.GridStyle(), 1);
    EXPECT_EQ(other.CurveCaption(2), "Asse");
    // Going back to the default must remove the entry written earlier, or a later read would still
    // find 1.
    store.SetGridStyle(0);
    store.WriteStoredProperties(written, "PolarGraph1");
    EXPECT_FALSE(written.Contains("GridStyle")) << "0 equals the empty default";
}

// A damaged file could push the end angle past 360, and the drawing would read beyond the values;
// a level span that is no finite number would be shown and written back as it is. The graph keeps
// its own span, takes the file's other settings, and tells its host.
TEST_F(PolarSettingsFile, ASpanTheGraphCannotShowKeepsTheGraphsOwn)
{
    store.Settings().PropertiesFile = Base();
    store.SaveProperties();
    const QList<QByteArray> good = Lines(FileBytes());
    struct Case
    {
        const char* name;
        int line;
        QByteArray value;
        bool loads;
    };
    const Case cases[] = {
        {"start angle 45", 10, "45\r", false},  {"start angle 400", 10, "400\r", false},
        {"span 100", 11, "100\r", false},       {"span 720", 11, "720\r", false},
        {"270 and 180", 10, "270\r", true},     {"level span -INF", 13, "-INF\r", false},
        {"level span INF", 13, "INF\r", false}, {"level span NAN", 13, "NAN\r", false},
        {"level span 30", 13, "30\r", true},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no earlier change adds to this one.
        QList<QByteArray> lines = good;
        lines[c.line] = c.value;
        // Gives the start angle a span that is valid in itself, so the outcome depends on the
        // start angle.
        if (c.line == 10)
            lines[11] = "180\r";
        WriteFile(lines.join('\n') + '\n');
        PolarCurveStore other(texts);
        // Differs from the file's "dB", so the check below proves that the other settings are
        // taken even where the span is refused.
        other.SetUDM("before");
        other.SetPropertiesFile(Base());
        EXPECT_EQ(other.UDM(), "dB") << c.name;
        EXPECT_EQ(other.SettingsFileDamaged(), !c.loads) << c.name;
        EXPECT_LE(other.Settings().AngleMax, 360.0f) << c.name;
        EXPECT_TRUE(std::isfinite(other.Settings().RRange)) << c.name;
    }
}

// A save that fails half-way must leave the previous file whole, or the next start refuses it.
TEST_F(PolarSettingsFile, AFailedSaveLeavesThePreviousFileWhole)
{
    store.Settings().PropertiesFile = Base();
    store.SetUDM("first");
    store.SaveProperties();
    const QByteArray first = FileBytes();

    store.SetUDM("second");
    {
        // In force for the second save alone. The limit has to stay below the file's full length,
        // or that save would succeed and the test would show nothing.
        const FileSizeLimit fullDisk(200);
        store.SaveProperties();
    }

    EXPECT_EQ(FileBytes(), first);
    PolarCurveStore other(texts);
    other.SetPropertiesFile(Base());
    EXPECT_EQ(other.UDM(), "first");

    PolarCurveStore untouched(texts);
    untouched.SetPropertiesFile(dir.filePath("absent"));
    EXPECT_EQ(untouched.PropertiesFile(), dir.filePath("absent"));
    EXPECT_EQ(untouched.UDM(), "dB") << "a missing file changes nothing but the path";
}

} // namespace
