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
#include <optional>
#include <set>
#include <string>
#include <vector>

// Every settings file the program reads as text, every line of it, every kind of damage a hand or
// a tool can do to a line without changing the line count: after a start and an exit, every other
// line holds exactly what it held, the damaged line the program's own value, and the user is told
// whenever a line did not give its value. The reference file is made from the program's own
// written form: each line that can hold another value than the program's own is given one (the
// first of a few candidates the program keeps as written), so that a value moved onto its
// neighbour's line shows.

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
};

// The test's name says which file it runs on.
void PrintTo(const SettingsFileKind& kind, std::ostream* out) { *out << kind.name; }

QList<QByteArray> Lines(const QByteArray& bytes) { return WrittenLines(bytes); }

// The lines CR LF ended, but the one at `lineWithCrOnly` (when given) with a lone CR.
QByteArray Joined(const QList<QByteArray>& lines, int lineWithCrOnly = -1)
{
    QByteArray bytes;
    for (int i = 0; i < lines.size(); ++i)
        bytes += lines[i] + (i == lineWithCrOnly ? "\r" : "\r\n");
    return bytes;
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
        kinds.push_back({"Tarvo.env", "Tarvo.env",
                         [](const QString& path) {
                             AppState state;
                             EnvironmentFile env(state, path);
                             env.CaricaEnvironment();
                             env.SalvaEnvironment();
                             return AfterExit{ReadFileBytes(path), env.Damaged()};
                         },
                         [](int line) { return !readSlots.contains(line); },
                         [](int line) { return line >= 1 && line <= 3; }, true});
        // The results window's three response graphs share one layout, and the polar diagram has
        // its own; each graph reads and writes its file through its store.
        const auto bode = [](const QString& path) {
            FakeLanguageTexts texts;
            BodeCurveStore store{texts};
            store.SetPropertiesFile(path.chopped(4));
            store.SaveProperties();
            return AfterExit{ReadFileBytes(path), store.SettingsFileDamaged()};
        };
        kinds.push_back({"grafon0.prs", "grafon0.prs", bode});
        kinds.push_back({"grafon10.prs", "grafon10.prs", [](const QString& path) {
                             FakeLanguageTexts texts;
                             PolarCurveStore store{texts};
                             store.SetPropertiesFile(path.chopped(4));
                             store.SaveProperties();
                             return AfterExit{ReadFileBytes(path), store.SettingsFileDamaged()};
                         }});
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
};

TEST_P(SettingsLineDamage, ADamagedLineCostsItsOwnSettingAloneOverEveryLineAndEveryDamage)
{
    const SettingsFileKind& kind = GetParam();
    const QList<QByteArray> own = Lines(StartAndExit(std::nullopt).written);
    ASSERT_FALSE(own.isEmpty());

    // The reference: every line that can hold another value holds one.
    QList<QByteArray> reference = own;
    std::vector<int> exempt;
    for (int i = 0; i < own.size(); ++i) {
        bool kept = false;
        for (const QByteArray& candidate : Candidates(own[i])) {
            QList<QByteArray> trial = own;
            trial[i] = candidate;
            const QList<QByteArray> after = Lines(StartAndExit(Joined(trial)).written);
            if (after.size() == own.size() && after[i] == candidate) {
                reference[i] = candidate;
                kept = true;
                break;
            }
        }
        if (!kept)
            exempt.push_back(i + 1);
    }
    const AfterExit referenceRun = StartAndExit(Joined(reference));
    ASSERT_EQ(Lines(referenceRun.written), reference) << "the reference does not read back as itself";
    ASSERT_FALSE(referenceRun.told);

    int cases = 0;
    for (int i = 0; i < reference.size(); ++i) {
        // A line whose value the program sets whatever the file holds: a reserved line, which
        // takes any value and ignores it, or a setting forced at every start.
        const bool exemptLine = std::find(exempt.begin(), exempt.end(), i + 1) != exempt.end();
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
    std::cout << kind.name << ": " << reference.size() << " lines, " << cases
              << " damaged files; lines exempt (no other value kept):";
    for (int line : exempt)
        std::cout << ' ' << line;
    std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(EverySettingsFile, SettingsLineDamage, testing::ValuesIn(SettingsFiles()),
                         [](const testing::TestParamInfo<SettingsFileKind>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
