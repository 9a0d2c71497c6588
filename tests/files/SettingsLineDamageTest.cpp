#include "base/SettingsFileSave.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "support/FakeLanguageTexts.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Every settings file the program reads as text, every line of it, every kind of damage a hand or
// a tool can do to a line without changing the line count: after a start and an exit, every other
// line holds exactly what it held, the damaged line the program's own value, and the user is told
// whenever a line did not give its value. The damages that change the line count (a line deleted,
// added, joined to the next or split, and doubled line ends) never give a graph setting another
// line's value; Tarvo.env is read by position whatever its line count. The reference file is made from the program's
// own written form: each line that can hold another value than the program's own is given one (the first of a few
// candidates the program keeps as written), so that a value moved onto its neighbour's line shows.

namespace {

// What a start and an exit leave: the file written at exit, and whether the user was told at start.
struct AfterExit
{
    QByteArray written;
    bool told = false;
};

// A settings file as the program reads it at start and writes it at exit. `path` holds the file
// (or nothing, for the program's own values).
struct SettingsFileKind
{
    std::string name;
    QString fileName;
    std::function<AfterExit(const QString& path)> startAndExit;
    // Lines whose value the program does not read and keeps as written, whatever item it is:
    // Tarvo.env's slots that nothing in the program uses.
    std::function<bool(int line)> keepsAnyItem = [](int) { return false; };
    // Lines that keep a text as written: Tarvo.env's start actions, where a setting that cannot be
    // read as on or off counts as on.
    std::function<bool(int line)> keepsText = [](int) { return false; };
    // An empty line is a value of its own here (Tarvo.env's unset slot), not damage.
    bool emptyLineIsAValue = false;
    // The lines (from 1) whose value the program sets whatever the file holds, by the format's own
    // layout: a graph file's reserved lines, Tarvo.env's update switches forced at every start.
    std::set<int> exemptLines;
    // Tarvo.env: line k+1 gives slot k whatever the line count, so a lost line moves the later
    // ones up (a count alone cannot tell a lost line from a trimmed empty tail). A graph file gives
    // nothing when it ends early, but its range colour (`rangeColourLine`, from 1) when every line
    // up to it is whole, and nothing when its values have moved off their lines.
    bool readsByPosition = false;
    int rangeColourLine = 0;
};

// The test's name says which file it runs on.
void PrintTo(const SettingsFileKind& kind, std::ostream* out) { *out << kind.name; }

QList<QByteArray> Lines(const QByteArray& bytes) { return WrittenLines(bytes); }

// The lines CR LF ended, but the one at `lineWithCrOnly` (when given) with a lone CR.
QByteArray Joined(const QList<QByteArray>& lines, int lineWithCrOnly = -1)
{
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        bytes += lines[i];
        bytes += i == lineWithCrOnly ? "\r" : "\r\n";
    }
    return bytes;
}

// Lines `first` to `last` (from 1) of every block of `period` lines from `start`, `count` blocks.
std::set<int> EveryBlock(int start, int period, int count, int first, int last)
{
    std::set<int> lines;
    for (int block = 0; block < count; ++block)
        for (int line = first; line <= last; ++line)
            lines.insert(start + period * block + line - 1);
    return lines;
}

std::set<int> Range(int first, int last)
{
    std::set<int> lines;
    for (int line = first; line <= last; ++line)
        lines.insert(line);
    return lines;
}

std::set<int> Union(std::set<int> a, const std::set<int>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

bool IsQuoted(const QByteArray& line) { return line.size() >= 2 && line.startsWith('"') && line.endsWith('"'); }

bool IsNumberLine(const QByteArray& line)
{
    bool ok = false;
    QLocale::c().toDouble(QString::fromLatin1(line), &ok);
    return ok && !line.isEmpty();
}

// Values the program may keep in place of its own, in its own written forms, by the form of its own.
std::vector<QByteArray> Candidates(const QByteArray& own)
{
    if (own == "#TRUE#")
        return {"#FALSE#"};
    if (own == "#FALSE#")
        return {"#TRUE#"};
    if (IsQuoted(own))
        return {own.chopped(1) + "x\""};
    if (own.isEmpty())
        return {"7", "\"x\"", "#TRUE#"};
    const double value = QLocale::c().toDouble(QString::fromLatin1(own));
    std::vector<QByteArray> numbers;
    if (!own.contains('.') && !own.contains('E'))
        for (double other : {value + 1, value - 1, 2.0, 0.0, -1.0, 90.0, 180.0, 200.0})
            numbers.push_back(QByteArray::number(static_cast<qint64>(other)));
    for (const char* other : {"0.25", "0.55", "2", "4", "45", "150", "60"})
        numbers.push_back(other);
    std::erase(numbers, own);
    return numbers;
}

// What a damaged line is expected to hold after an exit.
enum class Outcome {
    Own,             // the program's own value: the damaged line gives nothing
    OwnOrAsDamaged,  // the damaged line may still be a value of its setting (a cut number)
    AsBefore,        // the damage does not touch the value (a line end)
    AsDamagedIfKept, // a line kept whatever item it holds keeps this one; elsewhere the program's own
};

struct LineDamage
{
    const char* name;
    // The damaged line, or nothing where this damage does not apply to the line.
    std::function<std::optional<QByteArray>(const QByteArray& line)> apply;
    Outcome outcome;
};

const std::vector<LineDamage>& LineDamages()
{
    static const std::vector<LineDamage> damages = {
        {"an unclosed quote",
         [](const QByteArray& l) -> std::optional<QByteArray> { return IsQuoted(l) ? l.chopped(1) : "\"" + l; },
         Outcome::Own},
        {"a quote added", [](const QByteArray& l) -> std::optional<QByteArray> { return l + "\""; }, Outcome::Own},
        {"a comma decimal", [](const QByteArray&) -> std::optional<QByteArray> { return "0,5"; }, Outcome::Own},
        {"a second item", [](const QByteArray& l) -> std::optional<QByteArray> { return l + ",1"; }, Outcome::Own},
        {"text after a closing quote",
         [](const QByteArray& l) -> std::optional<QByteArray> { return IsQuoted(l) ? l + "x" : "\"x\"y"; },
         Outcome::Own},
        {"a cut number",
         [](const QByteArray& l) -> std::optional<QByteArray> {
             if (!IsNumberLine(l) || l.size() < 2)
                 return std::nullopt;
             QByteArray cut = l.left(l.size() / 2);
             // "0." is 0 as the program writes it.
             if (cut.endsWith('.'))
                 cut.chop(1);
             return cut;
         },
         Outcome::OwnOrAsDamaged},
        {"NAN", [](const QByteArray&) -> std::optional<QByteArray> { return "NAN"; }, Outcome::AsDamagedIfKept},
        {"INF", [](const QByteArray&) -> std::optional<QByteArray> { return "INF"; }, Outcome::AsDamagedIfKept},
        {"-INF", [](const QByteArray&) -> std::optional<QByteArray> { return "-INF"; }, Outcome::AsDamagedIfKept},
        {"a text in a number line",
         [](const QByteArray& l) -> std::optional<QByteArray> {
             if (IsQuoted(l))
                 return std::nullopt;
             return "\"abc\"";
         },
         Outcome::AsDamagedIfKept},
        {"a number in a text line",
         [](const QByteArray& l) -> std::optional<QByteArray> {
             if (!IsQuoted(l))
                 return std::nullopt;
             return "12";
         },
         Outcome::AsDamagedIfKept},
        {"an empty line", [](const QByteArray&) -> std::optional<QByteArray> { return ""; }, Outcome::AsDamagedIfKept},
        {"a CR-only line end", [](const QByteArray& l) -> std::optional<QByteArray> { return l; }, Outcome::AsBefore},
    };
    return damages;
}

const std::vector<SettingsFileKind>& SettingsFiles()
{
    static const std::vector<SettingsFileKind> files = [] {
        std::vector<SettingsFileKind> kinds;
        // The slots the program reads; every other one is kept as written.
        static const std::set<int> readSlots = {1, 2, 3, 4, 5, 8, 9, 13, 14, 19, 30, 31, 32, 33, 34, 35, 36};
        kinds.push_back({"Tarvo.env",
                         "Tarvo.env",
                         [](const QString& path) {
                             AppState state;
                             EnvironmentFile env(state, path);
                             env.CaricaEnvironment();
                             env.SalvaEnvironment();
                             return AfterExit{ReadFileBytes(path), env.Damaged()};
                         },
                         [](int line) { return !readSlots.contains(line); },
                         [](int line) { return line >= 1 && line <= 3; },
                         true,
                         // Slots 5 and 9: the update check on, the automatic install off.
                         {6, 10},
                         true});
        // The results window's three response graphs share one layout, and the polar diagram has
        // its own; each graph reads and writes its file through its store.
        const auto bode = [](const QString& path) {
            FakeLanguageTexts texts;
            BodeCurveStore store{texts};
            store.SetPropertiesFile(path.chopped(4));
            store.SaveProperties();
            return AfterExit{ReadFileBytes(path), store.SettingsFileDamaged()};
        };
        // 716 lines: 15, then twenty curves of 20 values and 14 reserved lines, 12 values (the
        // range colour last) and 9 reserved lines.
        const std::set<int> bodeReserved = Union(EveryBlock(16, 34, 20, 21, 34), Range(708, 716));
        const auto none = [](int) { return false; };
        for (const char* name : {"grafon0.prs", "grafon1.prs", "grafon2.prs"})
            kinds.push_back({name, name, bode, none, none, false, bodeReserved, false, 707});
        // 158 lines: 17, then four curves of 7 values and 23 reserved lines, 7 switches and 14
        // reserved lines.
        kinds.push_back({"grafon10.prs", "grafon10.prs",
                         [](const QString& path) {
                             FakeLanguageTexts texts;
                             PolarCurveStore store{texts};
                             store.SetPropertiesFile(path.chopped(4));
                             store.SaveProperties();
                             return AfterExit{ReadFileBytes(path), store.SettingsFileDamaged()};
                         },
                         none, none, false, Union(EveryBlock(18, 30, 4, 8, 30), Range(145, 158))});
        return kinds;
    }();
    return files;
}

class SettingsLineDamage : public testing::TestWithParam<SettingsFileKind>
{
protected:
    // Starts and exits with `bytes` in the file's place (nothing: no file), in a folder of its own;
    // in memory where the system offers it, since every save is flushed to the disk.
    AfterExit StartAndExit(const std::optional<QByteArray>& bytes) const
    {
        static const QString kFolderTemplate = (QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                                    ? QStringLiteral("/dev/shm")
                                                    : QDir::tempPath())
            + QStringLiteral("/tarvo-settings-XXXXXX");
        QTemporaryDir folder(kFolderTemplate);
        const QString path = folder.filePath(GetParam().fileName);
        if (bytes)
            EXPECT_TRUE(WriteFileBytes(path, *bytes));
        return GetParam().startAndExit(path);
    }

    // The program's own lines, and the reference: every line that can hold another value holds
    // one; the lines that cannot are exempt (from 1).
    struct Reference
    {
        QList<QByteArray> own;
        QList<QByteArray> lines;
        std::set<int> exempt;
    };

    const Reference& MakeReference() const
    {
        static std::map<std::string, Reference> made;
        const auto found = made.find(GetParam().name);
        if (found != made.end())
            return found->second;
        Reference r;
        r.own = Lines(StartAndExit(std::nullopt).written);
        r.lines = r.own;
        // Each line's candidates are tried on every undecided line at once, one round per
        // candidate: a line is read on its own, so what one line holds decides nothing for another,
        // and the reference must read back as itself with every line's value in place anyway.
        std::vector<std::vector<QByteArray>> candidates;
        std::vector<bool> decided(static_cast<std::size_t>(r.own.size()), false);
        for (const QByteArray& line : r.own)
            candidates.push_back(Candidates(line));
        for (std::size_t round = 0;; ++round) {
            QList<QByteArray> trial = r.lines;
            std::vector<int> trying;
            for (int i = 0; i < r.own.size(); ++i) {
                const auto at = static_cast<std::size_t>(i);
                if (!decided[at] && round < candidates[at].size()) {
                    trial[i] = candidates[at][round];
                    trying.push_back(i);
                }
            }
            if (trying.empty())
                break;
            const QList<QByteArray> after = Lines(StartAndExit(Joined(trial)).written);
            for (int i : trying)
                if (after.size() == r.own.size() && after[i] == trial[i]) {
                    r.lines[i] = trial[i];
                    decided[static_cast<std::size_t>(i)] = true;
                }
        }
        for (int i = 0; i < r.own.size(); ++i)
            if (!decided[static_cast<std::size_t>(i)])
                r.exempt.insert(i + 1);
        return made.emplace(GetParam().name, r).first->second;
    }
};

TEST_P(SettingsLineDamage, ADamagedLineCostsItsOwnSettingAloneOverEveryLineAndEveryDamage)
{
    const SettingsFileKind& kind = GetParam();
    const Reference& made = MakeReference();
    const QList<QByteArray>& own = made.own;
    const QList<QByteArray>& reference = made.lines;
    ASSERT_FALSE(own.isEmpty());
    // A setting that stopped being kept would join the exempt lines: they are the layout's.
    EXPECT_EQ(made.exempt, kind.exemptLines);
    const AfterExit referenceRun = StartAndExit(Joined(reference));
    ASSERT_EQ(Lines(referenceRun.written), reference) << "the reference does not read back as itself";
    ASSERT_FALSE(referenceRun.told);

    int cases = 0;
    for (int i = 0; i < reference.size(); ++i) {
        // A line whose value the program sets whatever the file holds: a reserved line, which
        // takes any value and ignores it, or a setting forced at every start.
        const bool exemptLine = made.exempt.contains(i + 1);
        const bool ignored = exemptLine && own[i].isEmpty();
        for (const LineDamage& damage : LineDamages()) {
            const std::optional<QByteArray> damagedLine = damage.apply(reference[i]);
            if (!damagedLine)
                continue;
            ++cases;
            SCOPED_TRACE(kind.name + ", line " + std::to_string(i + 1) + " (" + reference[i].toStdString() + "), "
                         + damage.name + ": " + damagedLine->toStdString());
            QList<QByteArray> damaged = reference;
            damaged[i] = *damagedLine;
            const bool lineEnd = damage.outcome == Outcome::AsBefore;
            const AfterExit run = StartAndExit(Joined(damaged, lineEnd ? i : -1));
            const QList<QByteArray> after = Lines(run.written);
            ASSERT_EQ(after.size(), reference.size());
            for (int j = 0; j < reference.size(); ++j)
                if (j != i)
                    ASSERT_EQ(after[j], reference[j]) << "line " << j + 1 << " moved or lost";

            std::set<QByteArray> expected;
            switch (damage.outcome) {
            case Outcome::AsBefore:
                expected = {reference[i]};
                break;
            case Outcome::OwnOrAsDamaged:
                expected = {own[i], *damagedLine};
                break;
            case Outcome::AsDamagedIfKept:
                if (kind.keepsAnyItem(i) || (kind.keepsText(i) && IsQuoted(*damagedLine)))
                    expected = {*damagedLine};
                else if (kind.emptyLineIsAValue && damagedLine->isEmpty())
                    expected = {*damagedLine, own[i]};
                else
                    expected = {own[i]};
                break;
            case Outcome::Own:
                expected = {own[i]};
                break;
            }
            if (ignored)
                expected = {own[i]};
            EXPECT_TRUE(expected.contains(after[i])) << "the damaged line holds " << after[i].toStdString();
            // The user is told exactly when the file held a value that was not taken.
            const bool valueNotTaken = !ignored && !lineEnd && after[i] != *damagedLine;
            if (!exemptLine || ignored)
                EXPECT_EQ(run.told, valueNotTaken);
        }
    }
    std::cout << kind.name << ": " << reference.size() << " lines, " << cases << " damaged files, "
              << made.exempt.size() << " lines exempt\n";
}

// A damage that changes the line count at one line of the reference (from 0): the damaged file's
// lines as they read. A line ended CR CR LF among lines ended CR LF reads as a line ended by a lone
// CR and an empty line (the same bytes); only a file whose every line ends so reads as CR LF.
struct LineCountDamage
{
    const char* name;
    std::function<std::optional<QList<QByteArray>>(QList<QByteArray> lines, int at)> apply;
    bool doubledLineEnd = false;
};

const std::vector<LineCountDamage>& LineCountDamages()
{
    using Result = std::optional<QList<QByteArray>>;
    static const std::vector<LineCountDamage> damages = {
        {"a line deleted",
         [](QList<QByteArray> l, int at) -> Result {
             l.removeAt(at);
             return l;
         }},
        {"a copy of the line added before it",
         [](QList<QByteArray> l, int at) -> Result {
             l.insert(at, l[at]);
             return l;
         }},
        {"joined to the next line",
         [](QList<QByteArray> l, int at) -> Result {
             if (at + 1 >= l.size())
                 return std::nullopt;
             l[at] += l[at + 1];
             l.removeAt(at + 1);
             return l;
         }},
        {"split in two",
         [](QList<QByteArray> l, int at) -> Result {
             const QByteArray line = l[at];
             l[at] = line.left(line.size() / 2);
             l.insert(at + 1, line.mid(line.size() / 2));
             return l;
         }},
        {"ended CR CR LF",
         [](QList<QByteArray> l, int at) -> Result {
             l.insert(at + 1, QByteArray());
             return l;
         },
         true},
    };
    return damages;
}

// The lines joined with CR LF, CR CR LF at `doubled` (-1: none, lines.size(): every line).
QByteArray JoinedDoubling(const QList<QByteArray>& lines, int doubled)
{
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i) {
        bytes += lines[i];
        bytes += i == doubled || doubled == lines.size() ? "\r\r\n" : "\r\n";
    }
    return bytes;
}

bool SameNumber(const QByteArray& a, const QByteArray& b)
{
    return IsNumberLine(a) && IsNumberLine(b)
        && QLocale::c().toDouble(QString::fromLatin1(a)) == QLocale::c().toDouble(QString::fromLatin1(b));
}

// The line count's damages over every settings file the program keeps, the three response graphs'
// each (they share one reader, and the same-count damages above run on the first alone).
class SettingsLineCountDamage : public SettingsLineDamage
{};

TEST_P(SettingsLineCountDamage, ALineCountDamageGivesNoSettingAnotherLinesValue)
{
    const SettingsFileKind& kind = GetParam();
    const Reference& made = MakeReference();
    const QList<QByteArray>& own = made.own;
    const QList<QByteArray>& reference = made.lines;
    ASSERT_FALSE(own.isEmpty());
    const auto exempt = [&](int j) { return kind.exemptLines.contains(j + 1); };

    // Every line ended CR CR LF reads as CR LF.
    const AfterExit doubled = StartAndExit(JoinedDoubling(reference, reference.size()));
    EXPECT_EQ(Lines(doubled.written), reference) << "every line ended CR CR LF";
    EXPECT_FALSE(doubled.told) << "every line ended CR CR LF";

    int cases = 0;
    for (int i = 0; i < reference.size(); ++i) {
        for (const LineCountDamage& damage : LineCountDamages()) {
            const std::optional<QList<QByteArray>> damaged = damage.apply(reference, i);
            if (!damaged)
                continue;
            ++cases;
            SCOPED_TRACE(kind.name + ", line " + std::to_string(i + 1) + " (" + reference[i].toStdString() + "), "
                         + damage.name);
            const AfterExit run = StartAndExit(damage.doubledLineEnd ? JoinedDoubling(reference, i)
                                                                     : JoinedDoubling(*damaged, -1));
            const QList<QByteArray> after = Lines(run.written);
            ASSERT_EQ(after.size(), reference.size());
            if (kind.readsByPosition) {
                // Line j gives slot j: each slot holds its line's value or, where the line holds
                // nothing the slot takes, the program's own. The user is told exactly when a line
                // within the slots gave nothing or something follows them.
                bool notTaken = false;
                for (int j = 0; j < reference.size(); ++j) {
                    if (j < i) {
                        ASSERT_EQ(after[j], reference[j]) << "line " << j + 1 << " before the damage";
                    }
                    const bool inFile = j < damaged->size();
                    if (exempt(j)) {
                        ASSERT_EQ(after[j], own[j]) << "line " << j + 1;
                        continue;
                    }
                    const bool taken = inFile && (after[j] == (*damaged)[j] || SameNumber(after[j], (*damaged)[j]));
                    ASSERT_TRUE(taken || after[j] == own[j]) << "line " << j + 1 << " holds " << after[j].toStdString();
                    notTaken = notTaken || (inFile && !taken);
                }
                for (qsizetype j = reference.size(); j < damaged->size(); ++j)
                    notTaken = notTaken || !(*damaged)[j].trimmed().isEmpty();
                EXPECT_EQ(run.told, notTaken);
                continue;
            }
            // A graph file: a file whose layout's lines are all as written (extra lines after
            // them) loads whole; one that ends early gives nothing but the range colour when every
            // line up to it is whole; one whose values moved gives nothing.
            const qsizetype layoutLines = reference.size();
            const bool layoutWhole = damaged->size() >= layoutLines && damaged->mid(0, layoutLines) == reference;
            QList<QByteArray> expected = own;
            if (layoutWhole)
                expected = reference;
            else if (damaged->size() < layoutLines && kind.rangeColourLine > 0
                     && damaged->mid(0, kind.rangeColourLine) == reference.mid(0, kind.rangeColourLine))
                expected[kind.rangeColourLine - 1] = reference[kind.rangeColourLine - 1];
            for (int j = 0; j < layoutLines; ++j)
                ASSERT_EQ(after[j], expected[j]) << "line " << j + 1 << " holds " << after[j].toStdString();
            EXPECT_EQ(run.told, !layoutWhole);
        }
    }
    std::cout << kind.name << ": " << cases << " files with a line-count damage\n";
}

std::string KindName(const testing::TestParamInfo<SettingsFileKind>& info)
{
    std::string name;
    for (char c : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

// One file of each reader: grafon1.prs and grafon2.prs are read and written as grafon0.prs is.
std::vector<SettingsFileKind> OneOfEachReader()
{
    std::vector<SettingsFileKind> kinds;
    for (const SettingsFileKind& kind : SettingsFiles())
        if (kind.name != "grafon1.prs" && kind.name != "grafon2.prs")
            kinds.push_back(kind);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(EverySettingsFile, SettingsLineDamage, testing::ValuesIn(OneOfEachReader()), KindName);
INSTANTIATE_TEST_SUITE_P(EverySettingsFile, SettingsLineCountDamage, testing::ValuesIn(SettingsFiles()), KindName);

} // namespace
