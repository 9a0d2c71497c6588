#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/Redrawn.h"
#include "graphs/bode/store/BodePropertiesFile.h"
#include "results/ResultsWindowFixture.h"
#include "support/FakeGraphHost.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A file's lines replaced one at a time, its line ends found once.
class FileLines
{
public:
    explicit FileLines(const QByteArray& file) : m_file(file)
    {
        for (qsizetype end = m_file.indexOf('\n'); end >= 0; end = m_file.indexOf('\n', end + 1))
            m_ends.push_back(end);
    }

    // The file with line `line`, counted from 1, holding `value`.
    QByteArray With(int line, const QByteArray& value) const
    {
        const auto index = static_cast<std::size_t>(line - 1);
        const qsizetype begin = index == 0 ? 0 : m_ends[index - 1] + 1;
        const qsizetype end = index < m_ends.size() ? m_ends[index] : m_file.size();
        return m_file.left(begin) + value + '\r' + m_file.mid(end);
    }

private:
    QByteArray m_file;
    std::vector<qsizetype> m_ends;
};

// The file with one line's value replaced.
QByteArray WithLine(const QByteArray& file, int line, const QByteArray& value)
{
    return FileLines(file).With(line, value);
}

// Lines 21 to 34 of each curve's block, and the last nine lines, hold nothing the graph reads.
bool ReservedLine(int line)
{
    if (line >= 16 && line <= 695)
        return (line - 16) % 34 >= 20;
    return line >= 708;
}

// What the graph's SaveProperties writes.
QByteArray WrittenBack(const BodeCurveStore& graph)
{
    BodePropertiesFile::CurveRecords curves;
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
        curves[static_cast<std::size_t>(c)] = graph.Curve(c);
    return BodePropertiesFile::Write(graph.Settings(), curves).ToBytes();
}

// The graph drawn with data in every curve: values that wander about the middle of its scale.
BodePicture PictureOf(BodeCurveStore& graph)
{
    // The wave each curve follows, worked out once: the picture is drawn for thousands of files.
    static const std::vector<double> wave = [] {
        std::vector<double> w(static_cast<std::size_t>(BodeCurveStore::NumberOfCurves) * FrequencyGrid::PointCount);
        for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
            for (int i = 0; i < FrequencyGrid::PointCount; ++i)
                w[static_cast<std::size_t>(c * FrequencyGrid::PointCount + i)] = std::sin(i / 40.0 + c);
        return w;
    }();
    for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c) {
        graph.SetCurveEnabled(c, true);
        const double middle = graph.CurveYMin(c) + graph.CurveYRange(c) / 2.0;
        const double* along = &wave[static_cast<std::size_t>(c * FrequencyGrid::PointCount)];
        for (int i = 0; i < FrequencyGrid::PointCount; ++i)
            graph.SetCurves(c, i, static_cast<float>(middle + graph.CurveYRange(c) * 0.3 * along[i]));
    }
    graph.ClearHistory();
    BodeView view;
    return Redrawn(graph, view, FixedTextMeasure(), 12000, 7200);
}

// The results window's three Bode graphs, each with its settings file.
class BodeSettingsFileValues : public ResultsWindowTest, public testing::WithParamInterface<int>
{
protected:
    BodeCurveStore& Graph()
    {
        BodeCurveStore* graphs[] = {&t.response, &t.impedance, &t.fine};
        return *graphs[GetParam()];
    }
    QString File() const { return Preset(QStringLiteral("grafon%1.prs").arg(GetParam())); }
};

// NAN, INF or -INF on any line of a Bode graph's settings file as the program wrote it: the value
// is not taken (on a line the graph reads, that setting keeps what the graph had; a reserved line is
// skipped),
// the graph is drawn whole, as from the file as it was, and the file is written back as it was,
// every value finite.
TEST_P(BodeSettingsFileValues, ANumberThatIsNotFiniteOnAnyLineIsNotTaken)
{
    Create()->Form_Unload(); // the program's own file
    const QByteArray file = ReadFileBytes(File());
    ASSERT_EQ(file.count("\r\n"), 716);
    ASSERT_FALSE(file.contains("NAN") || file.contains("INF"));
    const QString intact = Preset(QStringLiteral("intact"));
    const QString damaged = Preset(QStringLiteral("damaged"));
    ASSERT_TRUE(WriteFileBytes(intact + QStringLiteral(".prs"), file));
    BodeCurveStore& graph = Graph();
    graph.SetPropertiesFile(intact);
    const BodePicture whole = PictureOf(graph);
    ASSERT_GT(whole.GridLines.size(), 10U);
    ASSERT_FALSE(whole.Curves.empty());

    // Each damaged file is read over the settings of the intact one. A case that writes the
    // intact file back leaves the graph holding them (the picture's curves are emptied by the next
    // read), so the intact file is read again only after a case that did not.
    const FileLines lines(file);
    bool holdsTheIntactFile = true;
    for (int line = 1; line <= 716; ++line) {
        for (const char* value : {"NAN", "INF", "-INF"}) {
            SCOPED_TRACE(testing::Message() << "line " << line << " holding " << value);
            ASSERT_TRUE(WriteFileBytes(damaged + QStringLiteral(".prs"), lines.With(line, value)));
            if (!holdsTheIntactFile)
                graph.SetPropertiesFile(intact);
            for (int c = 0; c < BodeCurveStore::NumberOfCurves; ++c)
                graph.SetCurveEnabled(c, true);
            graph.SetPropertiesFile(damaged);
            // The file is taken, the damaged line's setting aside: the curves are emptied.
            EXPECT_FALSE(graph.CurveEnabled(0));
            EXPECT_EQ(graph.SettingsFileDamaged(), !ReservedLine(line));
            const QByteArray writtenBack = WrittenBack(graph);
            EXPECT_EQ(writtenBack, file);
            holdsTheIntactFile = writtenBack == file;
            EXPECT_TRUE(PictureOf(graph) == whole) << "drawn whole";
        }
    }
}

// The program started on such a file and ended writes its settings back whole, so that the next
// start draws the graph whole again: the lines of the damaged files that were met on X.
TEST_P(BodeSettingsFileValues, AStartOnADamagedFileWritesTheSettingsBackWhole)
{
    Create()->Form_Unload();
    const QByteArray file = ReadFileBytes(File());
    const std::vector<int> lines = GetParam() == 2 ? std::vector<int>{21, 54, 56} : std::vector<int>{20, 21, 23};
    for (const int line : lines) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(WriteFileBytes(File(), WithLine(file, line, "NAN")));
        Create()->Form_Unload();
        EXPECT_EQ(ReadFileBytes(File()), file);
    }
}

// A custom colour survives a damaged line near the end of the file (not a finite number, a text, a
// decimal comma, an unclosed text), whose setting is written back as the graph had it, and the user
// is told once, in a box naming the file.
TEST_P(BodeSettingsFileValues, ADamagedLineCostsOnlyItsSettingAndTheBoxNamesTheFile)
{
    Create()->Form_Unload();
    const QByteArray custom = WithLine(ReadFileBytes(File()), 2, "255");
    t.language.texts.insert(327, QStringLiteral("Damaged: %1"));
    for (const char* damage : {"NAN", "\"abc\"", "0,5", "\"cut"}) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(WriteFileBytes(File(), WithLine(custom, 706, damage)));
        FakeGraphHost host;
        ResultsWindowServices services = Services();
        services.graphHost = host.Host();
        frmGrafici window(services);
        EXPECT_EQ(host.messages.messages, QStringList{"Damaged: " + QDir::toNativeSeparators(File())});
        EXPECT_EQ(host.messages.icons, std::vector{MessageBoxService::Icon::Exclamation});
        window.Form_Unload();
        EXPECT_EQ(ReadFileBytes(File()), custom);
    }
}

// A file that gives the graph nothing (cut short, or a folder in its place): the box says that
// none of its settings was taken, not that they were kept.
TEST_P(BodeSettingsFileValues, AFileThatGaveNothingIsNotSaidToHaveKeptSettings)
{
    Create()->Form_Unload();
    const QByteArray own = WithLine(ReadFileBytes(File()), 2, "255");
    t.language.texts.insert(327, QStringLiteral("Damaged: %1"));
    t.language.texts.insert(332, QStringLiteral("None taken: %1"));
    const std::pair<const char*, std::function<bool()>> damages[] = {
        {"cut short", [&] { return WriteFileBytes(File(), own.left(own.size() / 2)); }},
        {"a folder", [&] { return QDir().mkpath(File()); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(damage());
        FakeGraphHost host;
        ResultsWindowServices services = Services();
        services.graphHost = host.Host();
        frmGrafici window(services);
        EXPECT_EQ(host.messages.messages, QStringList{"None taken: " + QDir::toNativeSeparators(File())});
        QDir(File()).removeRecursively();
        QFile::remove(File());
    }
}

// The polar graph's file likewise.
TEST_F(ResultsWindowTest, ADamagedLineOfThePolarGraphsFileCostsOnlyItsSetting)
{
    Create()->Form_Unload();
    const QString file = Preset(QStringLiteral("grafon10.prs"));
    const QByteArray custom = WithLine(ReadFileBytes(file), 2, "255");
    ASSERT_TRUE(WriteFileBytes(file, WithLine(custom, 140, "0,5")));
    t.language.texts.insert(327, QStringLiteral("Damaged: %1"));
    FakeGraphHost host;
    ResultsWindowServices services = Services();
    services.graphHost = host.Host();
    frmGrafici window(services);
    EXPECT_EQ(host.messages.messages, QStringList{"Damaged: " + QDir::toNativeSeparators(file)});
    window.Form_Unload();
    EXPECT_EQ(ReadFileBytes(file), custom);
}

INSTANTIATE_TEST_SUITE_P(Grafon, BodeSettingsFileValues, testing::Values(0, 1, 2));

} // namespace
