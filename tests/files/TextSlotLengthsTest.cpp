#include "FileFakes.h"
#include "base/SettingsFileSave.h"
#include "base/TextLimits.h"
#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "files/ProjectItems.h"
#include "files/ProjectValueRanges.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/FakeLanguageTexts.h"
#include "support/FileBytes.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

// Every slot of every file format the program reads as text, by the kind of its item (a number, a
// value or a text, a code, a name, notes, a path, a language entry), quoted and not, at the longest
// item the slot takes, one character longer, and far longer: the longest is taken, a longer one is
// refused at its line (a settings file says it was damaged), never converted as a number when it is
// longer than any number's written form, however long it is.

namespace {

constexpr qsizetype kNone = -1;
// Far past every limit of a slot, short of every file's size limit but the settings files'.
constexpr qsizetype kFarLonger = 1024 * 1024;

// What a slot takes, by its use.
struct Slot
{
    int line;     // from 1
    int item = 0; // on its line, from 0
    std::string use;
    bool number = false;    // its items are numbers; else texts
    qsizetype quoted;       // the longest quoted item it takes (between the quotes); kNone: none
    qsizetype plain;        // the longest unquoted item it takes; kNone: none
    bool plainText = false; // an unquoted item is read as a text, not as a value
};

Slot Number(int line, std::string use, bool quoted, bool plain, int item = 0)
{
    return {line,
            item,
            std::move(use),
            true,
            quoted ? kLongestWrittenNumber : kNone,
            plain ? kLongestWrittenNumber : kNone};
}

// A quoted text up to `longest`, or an unquoted value of the written form.
Slot ValueOrText(int line, std::string use, qsizetype longest)
{
    return {line, 0, std::move(use), false, longest, kLongestWrittenNumber};
}

// A quoted text up to `longest`, nothing unquoted.
Slot QuotedText(int line, std::string use, qsizetype longest, int item = 0)
{
    return {line, item, std::move(use), false, longest, kNone};
}

// Any item up to `longest`, read as a text.
Slot AnyText(int line, std::string use, qsizetype longest, int item = 0)
{
    return {line, item, std::move(use), false, longest, longest, true};
}

enum class ReadResult { Taken, RefusedAtLine, RefusedElsewhere };

struct Format
{
    std::string name;
    QString fileName;
    QByteArray intact;
    qint64 sizeLimit;
    std::vector<Slot> fields;
    // Reads the file at `path`; `line` is the damaged line, which a refusal should name.
    std::function<ReadResult(const QString& path, int line)> read;
    // Each damaged file is cut after the line that follows the damaged one (see ReadProject).
    bool cut = false;
};

// The items of a line, split at the commas outside quotes.
QList<QByteArray> ItemsOf(const QByteArray& line)
{
    QList<QByteArray> items{QByteArray()};
    bool inQuotes = false;
    for (char c : line) {
        if (c == '"')
            inQuotes = !inQuotes;
        if (c == ',' && !inQuotes)
            items.append(QByteArray());
        else
            items.back().append(c);
    }
    return items;
}

// The item's own number (the first number of a line that holds none: 1), written with leading zeros
// to `length` characters.
QByteArray PaddedNumber(const QByteArray& own, qsizetype length)
{
    QByteArray digits = own.trimmed();
    if (digits.startsWith('"'))
        digits = digits.mid(1, digits.size() - 2).trimmed();
    bool isNumber = false;
    QLocale::c().toDouble(QString::fromLatin1(digits), &isNumber);
    if (!isNumber || digits.isEmpty())
        digits = "1";
    const qsizetype sign = digits.startsWith('-') ? 1 : 0;
    return digits.insert(sign, QByteArray(std::max<qsizetype>(0, length - digits.size()), '0'));
}

QByteArray Item(const Slot& slot, const QByteArray& own, bool quoted, qsizetype length)
{
    const bool digits = slot.number || (!quoted && !slot.plainText);
    const QByteArray body = digits ? PaddedNumber(own, length) : QByteArray(length, 'x');
    return quoted ? '"' + body + '"' : body;
}

// Where line `line` (from 1) of `bytes` starts; the size of `bytes` past its last line.
qsizetype LineStart(const QByteArray& bytes, int line)
{
    qsizetype at = 0;
    for (int n = 1; n < line && at >= 0; ++n)
        at = bytes.indexOf('\n', at) + 1;
    return at <= 0 && line > 1 ? bytes.size() : at;
}

// The file with the slot's item replaced; cut (when `cut`) after the line that follows the slot's.
QByteArray WithItem(const QByteArray& intact, const Slot& slot, const QByteArray& item, bool cut)
{
    const qsizetype start = LineStart(intact, slot.line);
    const qsizetype end = intact.indexOf('\n', start);
    const QByteArray line = intact.mid(start, end - start);
    const bool crlf = line.endsWith('\r');
    QList<QByteArray> items = ItemsOf(crlf ? line.chopped(1) : line);
    items[slot.item] = item;
    const qsizetype rest = end + 1;
    const qsizetype restEnd = cut ? LineStart(intact, slot.line + 2) : intact.size();
    return intact.left(start) + items.join(',') + (crlf ? "\r\n" : "\n") + intact.mid(rest, restEnd - rest);
}

QByteArray OwnItem(const QByteArray& intact, const Slot& slot)
{
    const qsizetype start = LineStart(intact, slot.line);
    QByteArray line = intact.mid(start, intact.indexOf('\n', start) - start);
    if (line.endsWith('\r'))
        line.chop(1);
    return ItemsOf(line)[slot.item];
}

// ---- The formats -------------------------------------------------------------------------------

QByteArray Fixture(const char* name)
{
    return ReadFileBytes(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + name);
}

// A project reader's refusal names the damaged line; in a file cut after the line that follows the
// damaged one (`cut`), a refusal at a later line (the file ending early) tells that the damaged
// line was taken: the reader reads its items in order, and decides on each before it reads on.
ReadResult ReadProject(const QString& path, int line, bool cut)
{
    static FileServicesFixture f; // made once: the application state is large
    f.language.texts = {{311, "Damaged."},
                        {312, "Item %1 on line %2 ends the file early."},
                        {313, "Item %1 on line %2 has another form."},
                        {325, "Item %1 on line %2 is out of range."}};
    f.messages.messages.clear();
    static Progetto p;
    static DriverCurveSet curves;
    const bool taken = path.endsWith(".qmt") ? CaricaQMT(f.services, path, p)
                                             : CaricaTARVO(f.services, path, p, curves);
    if (taken)
        return ReadResult::Taken;
    if (f.messages.messages.size() != 1)
        return ReadResult::RefusedElsewhere;
    const QString& message = f.messages.messages[0];
    const qsizetype at = message.indexOf(QStringLiteral(" on line "));
    const int named = at < 0 ? 0 : message.mid(at + 9).section(u' ', 0, 0).toInt();
    if (named == line)
        return ReadResult::RefusedAtLine;
    return cut && named > line ? ReadResult::Taken : ReadResult::RefusedElsewhere;
}

// The complete format: its first way and its first driver, with the first point of that driver's
// curves, stand for the other ways, drivers and points, which are read alike.
Format Tarvo()
{
    Format format{"project.tarvo",
                  "project.tarvo",
                  Fixture("decimals-two-way.tarvo"),
                  kMaxProjectSize,
                  {},
                  [](const QString& path, int line) { return ReadProject(path, line, true); },
                  true};
    std::vector<Slot>& fields = format.fields;
    fields.push_back(Number(1, "version", true, false));
    fields.push_back(Number(2, "flag", false, true));
    // The entries read as numbers: those the computation reads, the kinds of filter and driver,
    // and the compensation network's values.
    std::set<std::pair<ValueArray, int>> ranged{
        {ValueArray::Way, ViaTipoFiltro}, {ValueArray::Way, ViaOrdine}, {ValueArray::Driver, ParTipo}};
    for (const RangedValue& value : RangedValues())
        ranged.insert({value.array, value.index});
    for (int k = ViaZobelR; k <= ViaZobelC; ++k)
        ranged.insert({ValueArray::Way, k});
    // A value array from `first`: its number entries, its texts with a use, and the entries it
    // carries, which hold any value or a text of a line.
    const auto values = [&](int first, ValueArray array,
                            const std::map<int, std::pair<std::string, qsizetype>>& texts) {
        for (int k = 0; k <= 50; ++k) {
            if (ranged.count({array, k}))
                fields.push_back(Number(first + k, "number value", true, true));
            else if (texts.count(k))
                fields.push_back(ValueOrText(first + k, texts.at(k).first, texts.at(k).second));
            else
                fields.push_back(ValueOrText(first + k, "carried value", kLongestLineText));
        }
    };
    values(3, ValueArray::General,
           {{GenTitolo, {"title", kLongestLineText}},
            {GenData, {"date", kLongestLineText}},
            {GenAutore, {"author", kLongestLineText}},
            {GenNote, {"notes", kLongestNotes}}});
    values(54, ValueArray::System, {});
    const int way = 105;
    fields.push_back(Number(way, "flag", false, true));
    fields.push_back(Number(way + 1, "flag", false, true));
    values(way + 2, ValueArray::Way, {{ViaAllineamento, {"alignment", kLongestLanguageEntry}}});
    for (int cell = 0; cell < 50; ++cell)
        fields.push_back(Number(way + 53 + cell, cell % 2 == 0 ? "cell kind" : "cell value", false, true));
    const int driver = 414;
    for (int flag = 0; flag < 4; ++flag)
        fields.push_back(Number(driver + flag, "flag", false, true));
    fields.push_back(QuotedText(driver + 4, "polarity", kLongestWrittenNumber));
    values(driver + 5, ValueArray::Driver, {{ParNome, {"name", kLongestLineText}}});
    for (int line = driver + 56; line < driver + 71; ++line)
        fields.push_back(Number(line, "geometry or curve point", false, true));
    return format;
}

// The QMT format, every line: numbers and number texts, codes read by comparing them (kind
// letters, switches, polarities, pads), the driver's name and the five pieces of the notes.
Format Qmt()
{
    Format format{"project.qmt",
                  "project.qmt",
                  Fixture("decimals-two-way.qmt"),
                  kMaxProjectSize,
                  {},
                  [](const QString& path, int line) { return ReadProject(path, line, false); }};
    std::vector<Slot>& fields = format.fields;
    for (int block = 0; block < 3; ++block) {
        const int filter = 1 + 48 * block;
        for (int n = 0; n < 9; ++n)
            fields.push_back(Number(filter + n, "cell value", true, true));
        for (int code = 9; code < 20; ++code)
            fields.push_back(AnyText(filter + code,
                                     code == 9       ? "pad"
                                         : code < 14 ? "kind letter"
                                                     : "pad",
                                     kLongestWrittenNumber));
        const int driver = filter + 20;
        for (int n = 0; n < 7; ++n)
            fields.push_back(Number(driver + n, "driver value", true, true));
        for (int pad = 7; pad < 17; ++pad)
            fields.push_back(AnyText(driver + pad, pad < 16 ? "pad" : "way switch", kLongestWrittenNumber));
        for (int item = 0; item < 3; ++item)
            fields.push_back(Number(driver + 17, "number text", true, true, item));
        fields.push_back(AnyText(driver + 17, "name", kLongestLineText, 3));
        for (int pad = 18; pad < 28; ++pad)
            fields.push_back(AnyText(driver + pad, "pad", kLongestWrittenNumber));
    }
    for (int line = 145; line <= 151; ++line)
        fields.push_back(Number(line, "number text", true, true));
    fields.push_back(AnyText(152, "polarity", kLongestWrittenNumber));
    fields.push_back(AnyText(153, "polarity", kLongestWrittenNumber));
    fields.push_back(Number(154, "number text", true, true));
    fields.push_back(AnyText(155, "pad", kLongestWrittenNumber));
    for (int line = 156; line <= 160; ++line)
        fields.push_back(Number(line, "number text", true, true));
    for (int line = 161; line <= 178; ++line)
        fields.push_back(
            AnyText(line, line <= 169 && (line == 161 || line >= 166) ? "switch" : "pad", kLongestWrittenNumber));
    // The notes are the five pieces joined by line breaks: a piece takes what the pieces before it
    // and their line breaks leave (the fixture's pieces are empty).
    for (int piece = 0; piece < 5; ++piece)
        fields.push_back(AnyText(179 + piece, "notes piece", kLongestNotes - 2 * piece));
    for (int line = 184; line <= 188; ++line)
        fields.push_back(AnyText(line, "pad", kLongestWrittenNumber));
    return format;
}

// The table of installed programs with this program's entry: the count line's three numbers, the
// program's name and its four paths. The version line is left out: any other first line is read as
// another layout, whatever its length.
Format PathsSet(const QString& home)
{
    const auto lookup = [home](int) { return home + '/'; };
    UserFolders first(QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo"), lookup);
    first.CaricaPercorsi(QStringLiteral("Crossovers"));
    first.SalvaPercorsi();
    Format format{"paths.set",
                  "paths.set",
                  ReadFileBytes(first.FilePercorsi()),
                  kMaxProjectSize,
                  {},
                  [lookup](const QString& path, int) {
                      const QString table = QFileInfo(lookup(0) + "Velto/paths.set").absoluteFilePath();
                      QFile::remove(table);
                      QFile::copy(path, table);
                      UserFolders folders(QStringLiteral("Tarvo"), QStringLiteral("/opt/tarvo"), lookup);
                      folders.CaricaPercorsi(QStringLiteral("Crossovers"));
                      return folders.TableDamaged() ? ReadResult::RefusedAtLine : ReadResult::Taken;
                  }};
    for (int item = 0; item < 3; ++item)
        format.fields.push_back(Number(2, item == 0 ? "count" : "carried number", item > 0, true, item));
    format.fields.push_back(QuotedText(3, "name", kLongestLineText));
    for (int line = 4; line <= 7; ++line)
        format.fields.push_back(QuotedText(line, "path", kLongestPath));
    return format;
}

// The settings file as the program writes it with its defaults; each slot by what the program does
// with it.
Format Environment(const QString& folder)
{
    const QString own = folder + "/own.env";
    {
        AppState state;
        EnvironmentFile env(state, own);
        env.CaricaEnvironment();
        env.SalvaEnvironment();
    }
    Format format{"Tarvo.env", "Tarvo.env", ReadFileBytes(own), kMaxSettingsFileSize, {}, [](const QString& path, int) {
                      AppState state;
                      EnvironmentFile env(state, path);
                      return env.CaricaEnvironment() ? ReadResult::Taken : ReadResult::RefusedAtLine;
                  }};
    const std::set<int> switches{EnvCloud, EnvAggiornamento, EnvAggiornamentoAutomatico, EnvSaveConfirm,
                                 EnvMostraSuggerimenti};
    const std::set<int> numbers{EnvLayout,         EnvDistanzaAscolto,      32,
                                EnvVolumeAmbiente, EnvAssorbimentoAmbiente, EnvAssorbimentoPavimento,
                                EnvAngoloFuoriAsse};
    for (int slot = 0; slot <= 50; ++slot) {
        if (switches.count(slot) || numbers.count(slot))
            format.fields.push_back(Number(slot + 1, switches.count(slot) ? "switch" : "number", false, true));
        else if (slot == EnvAutore || slot == EnvLingua)
            format.fields.push_back(
                QuotedText(slot + 1, slot == EnvAutore ? "author" : "language file", kLongestLineText));
        else
            format.fields.push_back(ValueOrText(slot + 1, "carried or start action", kLongestLineText));
    }
    return format;
}

// The layout of a Bode graph's settings file: a header, blocks of lines of the curves from this
// line, and a trailer.
constexpr int kFirstCurveBlock = 16;
constexpr int kCurveBlockLines = 34;
constexpr int kTrailerLines = 21;

// A graph settings file as its store writes it: a line holding a text takes one up to the file's size
// limit (a graph's title is the project's with the listening position), a line holding a number a
// number; the empty lines are reserved, read by nothing.
template <class Store>
Format GraphSettings(const QString& folder, const char* name, bool curveBlocks)
{
    FakeLanguageTexts texts;
    const QString own = folder + "/own" + name;
    {
        Store store{texts};
        store.SetPropertiesFile(own.chopped(4));
        store.SaveProperties();
    }
    Format format{name, name, ReadFileBytes(own), kMaxSettingsFileSize, {}, [](const QString& path, int) {
                      FakeLanguageTexts texts;
                      Store store{texts};
                      store.SetPropertiesFile(path.chopped(4));
                      return store.SettingsFileDamaged() ? ReadResult::RefusedAtLine : ReadResult::Taken;
                  }};
    const QList<QByteArray> lines = format.intact.split('\n');
    for (int line = 1; line < lines.size(); ++line) {
        if (curveBlocks && line >= kFirstCurveBlock + kCurveBlockLines && line < lines.size() - kTrailerLines)
            continue; // the curves' blocks are read alike: the first stands for the rest
        const QByteArray text = lines[line - 1].chopped(1);
        if (text.startsWith('"'))
            format.fields.push_back(QuotedText(line, "graph text", kMaxSettingsFileSize));
        else if (!text.isEmpty())
            format.fields.push_back(Number(line, "graph number", false, true));
    }
    return format;
}

// The program's English language file; its entries are read alike, so the first, one in the middle
// and the last stand for the rest. A refused entry ends the reading: the entries before it are kept.
Format Language(const QString& folder)
{
    const QByteArray intact = ReadFileBytes(QStringLiteral(TARVO_SOURCE_DIR "/lang/english.lng"));
    const int lines = static_cast<int>(intact.count('\n'));
    Format format{
        "english.lng", "english.lng", intact, kMaxProjectSize, {}, [folder, intact](const QString& path, int line) {
            const QString dir = folder + "/language";
            QDir().mkpath(dir);
            QFile::remove(dir + "/english.lng");
            QFile::copy(path, dir + "/english.lng");
            clsLanguageSupport language(dir, [] { return QStringLiteral("English (United States)"); });
            language.Initialize();
            const int entry = line - 1;
            const int last = static_cast<int>(intact.count('\n')) - 1;
            if (!language.LanguageString(last).isEmpty())
                return ReadResult::Taken;
            const bool keptBefore = entry == 0 || !language.LanguageString(entry - 1).isEmpty();
            return keptBefore && language.LanguageString(entry).isEmpty() ? ReadResult::RefusedAtLine
                                                                          : ReadResult::RefusedElsewhere;
        }};
    for (int line : {1, lines / 2, lines}) {
        format.fields.push_back(Number(line, "entry number", false, true));
        format.fields.push_back(AnyText(line, "language entry", kLongestLanguageEntry, 1));
    }
    return format;
}

TEST(TextSlotLengths, EverySlotTakesItsLongestItemAndRefusesALongerOneAtItsLine)
{
    // The files are written to memory where the system has a folder there: the cases write some
    // hundred megabytes.
    const QString memory = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory + "/tarvo-slots-XXXXXX"
                                                                                  : QString());
    ASSERT_TRUE(dir.isValid());
    QElapsedTimer clock;
    clock.start();
    const std::vector<Format> formats{Tarvo(),
                                      Qmt(),
                                      PathsSet(dir.filePath("home")),
                                      Environment(dir.path()),
                                      GraphSettings<BodeCurveStore>(dir.path(), "grafon0.prs", true),
                                      GraphSettings<PolarCurveStore>(dir.path(), "grafon10.prs", false),
                                      Language(dir.path())};
    int cases = 0;
    std::vector<std::string> wrong;
    for (const Format& format : formats) {
        ASSERT_FALSE(format.intact.isEmpty()) << format.name;
        const QString path = dir.filePath(format.fileName);
        ASSERT_TRUE(WriteFileBytes(path, format.intact));
        ASSERT_EQ(format.read(path, 0), ReadResult::Taken) << format.name;
        const qint64 formatStart = clock.elapsed();
        std::set<std::string> farLongerTried; // one far longer item for each use and quoting
        bool fileFilled = false;              // a text slot of the file's size limit filled once
        for (const Slot& slot : format.fields) {
            const QByteArray own = OwnItem(format.intact, slot);
            for (bool quoted : {true, false}) {
                const qsizetype longest = quoted ? slot.quoted : slot.plain;
                const qsizetype room = format.sizeLimit - format.intact.size() + own.size() - (quoted ? 2 : 0);
                // The longest item the slot takes, one longer, and one far longer: in a slot that
                // takes none of this quoting, as long as the slot would take of the other.
                const qsizetype base = longest == kNone ? std::max(slot.quoted, slot.plain) : longest;
                // A slot whose text is limited by its file's size alone is filled to that limit
                // once in each file; its other slots take a long text short of it.
                const bool fileLimited = base >= format.sizeLimit;
                const qsizetype longestTried = fileLimited && fileFilled ? kFarLonger / 16 : std::min(base, room);
                fileFilled = fileFilled || fileLimited;
                std::vector<qsizetype> lengths{longestTried};
                if (base < room)
                    lengths.push_back(base + 1);
                const std::string kind = slot.use + (quoted ? " quoted" : " unquoted");
                if (kFarLonger < room && kFarLonger > base && farLongerTried.insert(kind).second)
                    lengths.push_back(kFarLonger);
                for (qsizetype length : lengths) {
                    ++cases;
                    const bool taken = longest != kNone && length <= longest;
                    // A new file each time: a file written over is flushed to the disk when closed.
                    QFile::remove(path);
                    ASSERT_TRUE(WriteFileBytes(
                        path, WithItem(format.intact, slot, Item(slot, own, quoted, length), format.cut)));
                    const ReadResult outcome = format.read(path, slot.line);
                    if (outcome != (taken ? ReadResult::Taken : ReadResult::RefusedAtLine))
                        wrong.push_back(format.name + " line " + std::to_string(slot.line) + " item "
                                        + std::to_string(slot.item) + ", " + kind + " of " + std::to_string(length)
                                        + ": "
                                        + (outcome == ReadResult::Taken               ? "taken"
                                               : outcome == ReadResult::RefusedAtLine ? "refused"
                                                                                      : "refused naming another line"));
                }
            }
        }
        std::cout << format.name << ": " << clock.elapsed() - formatStart << " ms\n";
    }
    std::string rows;
    for (size_t i = 0; i < wrong.size() && i < 16; ++i)
        rows += "\n  " + wrong[i];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << cases << " cases read otherwise:" << rows;
    // No item longer than a number's written form was converted as a number.
    EXPECT_LE(LongestNumberItemConverted(), kLongestWrittenNumber);
    std::cout << cases << " cases in " << clock.elapsed() << " ms\n";
}

} // namespace
