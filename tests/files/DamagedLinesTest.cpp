#include "FileFakes.h"
#include "NewProjectDefaults.h"
#include "base/WrittenForm.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Every line of a project file holds exactly the items its format writes there. A hand-edited
// number with a decimal comma ("6,1", "\" 88,1\""), a second item or a number cut short would
// otherwise be read as something else, or shift every later item onto its neighbour's line: each
// must be refused, naming the line that was damaged. The cases are made from every number of every
// project file in the fixtures.

namespace {

// An item of a line: where it starts and ends, and its number (the text between the quotes of a
// quoted one); only items that hold a number are kept.
struct NumberItem
{
    qsizetype start;
    qsizetype end;
    bool quoted;
    QByteArray number;
};

bool IsNumber(const QByteArray& text)
{
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    c.toDouble(QString::fromLatin1(text.trimmed()), &ok);
    return ok;
}

std::vector<NumberItem> NumberItems(const QByteArray& line)
{
    std::vector<NumberItem> items;
    qsizetype pos = 0;
    while (pos <= line.size()) {
        const qsizetype start = pos;
        const bool quoted = pos < line.size() && line[pos] == '"';
        qsizetype end = quoted ? line.indexOf('"', pos + 1) + 1 : pos;
        if (quoted && end == 0)
            break;
        while (end < line.size() && line[end] != ',')
            ++end;
        const QByteArray text = quoted ? line.mid(start + 1, line.lastIndexOf('"', end - 1) - start - 1)
                                       : line.mid(start, end - start);
        if (!text.trimmed().isEmpty() && IsNumber(text))
            items.push_back({start, end, quoted, text});
        pos = end + 1;
    }
    return items;
}

// The number written with a decimal comma: its point made a comma, or ",5" after its digits.
QByteArray WithDecimalComma(QByteArray number)
{
    const qsizetype point = number.indexOf('.');
    if (point >= 0)
        return number.replace(point, 1, ",");
    qsizetype digitsEnd = 0;
    while (digitsEnd < number.size() && number[digitsEnd] != 'E' && number[digitsEnd] != 'e')
        ++digitsEnd;
    return number.insert(digitsEnd, ",5");
}

struct DamagedLine
{
    std::string what;
    int line;
    QByteArray text;
};

// The same number with leading zeros past the longest written form of any number: no file holds
// it so, and its reader refuses it without converting it.
QByteArray OverLong(const QByteArray& number)
{
    const qsizetype digits = number.startsWith('-') || number.startsWith('+') ? 1 : 0;
    return QByteArray(number).insert(digits, QByteArray(10000, '0'));
}

// For each number on the line: written with a decimal comma, followed by a second item, cut
// before its exponent's digits, written with leading zeros past the longest written form (where
// the line is one its reader takes as any one item, a cut or over-long number is such an item).
std::vector<DamagedLine> DamagesOf(const QByteArray& line, int lineNumber, bool anyItem)
{
    std::vector<DamagedLine> damages;
    for (const NumberItem& item : NumberItems(line)) {
        const auto replaced = [&](const QByteArray& number) {
            const QByteArray itemText = item.quoted ? '"' + number + '"' : number;
            return line.left(item.start) + itemText + line.mid(item.end);
        };
        const std::string at = " of " + item.number.toStdString() + " at column " + std::to_string(item.start + 1);
        damages.push_back({"decimal comma" + at, lineNumber, replaced(WithDecimalComma(item.number))});
        damages.push_back({"second item" + at, lineNumber, line.left(item.end) + ",0" + line.mid(item.end)});
        if (!anyItem) {
            damages.push_back({"cut number" + at, lineNumber, replaced(item.number + "E+")});
            damages.push_back({"over-long number" + at, lineNumber, replaced(OverLong(item.number.trimmed()))});
        }
    }
    return damages;
}

// The number of the line where each format's writer puts a value: the line of the new project's
// file that holds the mark once the value is changed to it (no other line holds it).
constexpr float kMark = 4321.5f;

int MarkedLine(const QString& suffix, const std::function<void(Progetto&, DriverCurveSet&)>& mark)
{
    NewProject project = NewProjectMade();
    mark(project.record, project.curves);
    QTemporaryDir dir;
    const QString path = dir.filePath("marked." + suffix);
    FileServicesFixture f;
    const bool written = suffix == "qmt" ? SalvaQMT(f.services, path, project.record)
                                         : SalvaTARVO(f.services, path, project.record, project.curves);
    const QList<QByteArray> lines = written ? ReadFileBytes(path).split('\n') : QList<QByteArray>();
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [](const QByteArray& line) { return line.contains(QByteArray::number(kMark)); });
    return at == lines.end() ? 0 : static_cast<int>(at - lines.begin()) + 1;
}

// Where the writers put the values that mark out the lines below, found once.
struct Layout
{
    // The complete format: the first point of the first driver's four curves.
    int tarvoFirstPoint = MarkedLine("tarvo", [](Progetto&, DriverCurveSet& c) { c(0).Valore(0)(0) = kMark; });
    // The QMT format's blocks of the ways, the first way in the file (the tweeter's) first: the
    // listening distance follows the last, its filter block's resistor 5 comes before the unused
    // tenth number, and its driver's Qa before the nine zeros and the way's switch.
    int qmtAfterWays = MarkedLine(
        "qmt", [](Progetto& p, DriverCurveSet&) { p.Altoparlante(0).Geometria(GeoDistanza) = kMark; });
    int qmtResistor5 = MarkedLine("qmt", [](Progetto& p, DriverCurveSet&) { p.Via(2).R(5).Valore = kMark; });
    int qmtQa = MarkedLine(
        "qmt", [](Progetto& p, DriverCurveSet&) { p.Altoparlante(2).Parametro(ParQa) = Variant::Single(kMark); });
};

const Layout& TheLayout()
{
    static const Layout layout;
    return layout;
}

// The complete format reads each of its three drivers' blocks alike, and the 501 points of each
// curve alike: the lines up to the first point of the first driver's curves stand for the rest, and
// a damage there costs the reader little of the file.
bool StandsForTheRest(const QString& name, int line)
{
    return name.endsWith(".qmt") || line < TheLayout().tarvoFirstPoint + 4;
}

// The lines of a QMT file that carry nothing, whatever one item they hold: the tenth number of each
// filter block, the nine zeros and the way's switch of each driver block.
bool AnyItemLine(const QString& name, int line)
{
    const Layout& at = TheLayout();
    const int wayLines = (at.qmtAfterWays - 1) / 3;
    const int inWay = (line - 1) % wayLines + 1;
    const bool tenth = inWay == at.qmtResistor5 + 1;
    const bool zerosOrSwitch = inWay > at.qmtQa && inWay <= at.qmtQa + 10;
    return name.endsWith(".qmt") && line < at.qmtAfterWays && (tenth || zerosOrSwitch);
}

bool ReadEitherFormat(const QString& path, FileServicesFixture& f)
{
    Progetto p;
    DriverCurveSet curves;
    return path.endsWith(".qmt") ? CaricaQMT(f.services, path, p) : CaricaTARVO(f.services, path, p, curves);
}

TEST(DamagedLines, EveryDamagedNumberOfEveryFixtureIsRefusedNamingItsLine)
{
    const QDir fixtures(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures"));
    const QStringList names = fixtures.entryList({"*.qmt", "*.tarvo"}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 7);
    const Layout& layout = TheLayout();
    ASSERT_GT(layout.tarvoFirstPoint, 0);
    ASSERT_GT(layout.qmtAfterWays, 0);
    ASSERT_GT(layout.qmtResistor5, 0);
    ASSERT_GT(layout.qmtQa, 0);
    QTemporaryDir dir;
    int cases = 0;
    int qmtCases = 0;
    std::vector<std::string> opened;
    std::vector<std::string> elsewhere;
    for (const QString& name : names) {
        const QByteArray good = ReadFileBytes(fixtures.filePath(name));
        const QString path = dir.filePath(name);
        ASSERT_TRUE(WriteFileBytes(path, good));
        FileServicesFixture unharmed;
        ASSERT_TRUE(ReadEitherFormat(path, unharmed)) << name.toStdString();

        const QList<QByteArray> lines = good.split('\n');
        for (int n = 1; n <= lines.size(); ++n) {
            if (!StandsForTheRest(name, n))
                continue;
            const QByteArray& line = lines[n - 1];
            for (const DamagedLine& d :
                 DamagesOf(line.endsWith('\r') ? line.chopped(1) : line, n, AnyItemLine(name, n))) {
                ++cases;
                qmtCases += name.endsWith(".qmt") ? 1 : 0;
                QList<QByteArray> damaged = lines;
                damaged[n - 1] = d.text + '\r';
                ASSERT_TRUE(WriteFileBytes(path, damaged.join('\n')));
                FileServicesFixture f;
                f.language.texts = {{311, "Damaged."},
                                    {312, "Item %1 on line %2 ends the file early."},
                                    {313, "Item %1 on line %2 has another form."},
                                    {325, "Item %1 on line %2 is out of range."}};
                const std::string row = name.toStdString() + " line " + std::to_string(n) + ", " + d.what;
                if (ReadEitherFormat(path, f))
                    opened.push_back(row);
                else if (f.messages.messages.size() != 1
                         || !f.messages.messages[0].contains(QStringLiteral(" on line %1 ").arg(n)))
                    elsewhere.push_back(row + ": " + f.messages.messages.join(" | ").toStdString());
            }
        }
    }
    const auto some = [qmtCases](const std::vector<std::string>& rows) {
        const auto qmt = std::count_if(rows.begin(), rows.end(),
                                       [](const std::string& row) { return row.find(".qmt ") != std::string::npos; });
        std::string text = " (" + std::to_string(qmt) + " of the " + std::to_string(qmtCases)
            + " made from QMT files):";
        for (size_t i = 0; i < rows.size() && i < 12; ++i)
            text += "\n  " + rows[i];
        return text;
    };
    EXPECT_GT(cases, 1000);
    // The over-long numbers were refused before any conversion.
    EXPECT_LE(LongestNumberItemConverted(), kLongestWrittenNumber);
    EXPECT_TRUE(opened.empty()) << opened.size() << " of " << cases << " damaged files opened" << some(opened);
    EXPECT_TRUE(elsewhere.empty()) << elsewhere.size() << " of " << cases
                                   << " damaged files refused naming another line" << some(elsewhere);
}

// Both formats take a file alike: a UTF-8 byte-order mark, which an editor may put before a file
// edited by hand, marks the rest as UTF-8; only empty lines may follow the last item's line, whose
// line end may be CR LF, LF or a lone CR but not missing (the file may have been cut inside the
// item), and a second item on the last item's line is refused like one on any other line.
TEST(DamagedLines, BothFormatsTakeAByteOrderMarkAndWhatFollowsTheLastItemAlike)
{
    Progetto project = NewProjectDefaults();
    project.Generale(GenNote) = Variant::Text(QString::fromUtf8("Perché no"));
    QTemporaryDir dir;
    FileServicesFixture writer;
    const QString qmt = dir.filePath("project.qmt");
    const QString tarvo = dir.filePath("project.tarvo");
    ASSERT_TRUE(SalvaQMT(writer.services, qmt, project));
    ASSERT_TRUE(SalvaTARVO(writer.services, tarvo, project, NewProjectCurves()));
    for (const QString& path : {qmt, tarvo}) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray written = ReadFileBytes(path);
        const auto notesRead = [&](const QByteArray& bytes) -> std::optional<QString> {
            if (!WriteFileBytes(path, bytes))
                return std::nullopt;
            FileServicesFixture f;
            Progetto p;
            DriverCurveSet curves;
            const bool read = path.endsWith(".qmt") ? CaricaQMT(f.services, path, p)
                                                    : CaricaTARVO(f.services, path, p, curves);
            if (!read)
                return std::nullopt;
            return p.Generale(GenNote).ToText();
        };
        const QString utf8Text = QString::fromLatin1(written); // the Windows-1252 bytes of the note are Latin-1 here
        EXPECT_EQ(notesRead(written), QString::fromUtf8("Perché no"));
        EXPECT_EQ(notesRead("\xEF\xBB\xBF" + utf8Text.toUtf8()), QString::fromUtf8("Perché no"));
        for (const QByteArray& end :
             {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n\r\n \t\r\n\x1a")}) {
            SCOPED_TRACE(end.toStdString());
            EXPECT_EQ(notesRead(written.chopped(2) + end), QString::fromUtf8("Perché no"));
        }
        for (const QByteArray& end :
             {QByteArray(), QByteArray(",1\r\n"), QByteArray("\r\n1\r\n"), QByteArray("\r\n\r\n\"more\"\r\n")}) {
            SCOPED_TRACE(end.toStdString());
            EXPECT_EQ(notesRead(written.chopped(2) + end), std::nullopt);
        }
    }
}

} // namespace
