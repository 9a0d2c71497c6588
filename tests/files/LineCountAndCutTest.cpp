#include "FileFakes.h"
#include "IntactItemsReplay.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Every project file of the fixtures, at every line: a line deleted, doubled, joined to the next,
// split in the middle of its item; a line added at the end; the file cut at every byte of its last
// three lines. Each damaged copy is refused naming a line, or reads exactly what the intact file
// reads: no value may come from another line, as every value after a doubled line did when the
// lines after a file's last item were not read. The copies are read from memory, from the items
// the damage changes on (IntactItemsReplay.h).

namespace {

// Lines `first` to `last` of the file (from 1; none when `last` is `first` - 1) replaced by
// `replacement`, line ends and all; or, for a cut, the bytes `cut` alone.
struct CopyDamage
{
    std::string what;
    int first = 0;
    int last = 0;
    QByteArray replacement;
    // The damage put a line end inside a quoted text: the format lets a text span lines, so that
    // text reads otherwise, but nothing else may.
    bool insideText = false;
    std::optional<QByteArray> cut;

    QByteArray Bytes(const FileLines& f) const
    {
        return cut ? *cut : f.bytes.left(f.Start(first)) + replacement + f.bytes.mid(f.Start(last + 1));
    }
};

bool InsideQuotes(const QByteArray& line, qsizetype at) { return line.left(at).count('"') % 2 == 1; }

CopyDamage Replaced(std::string what, int first, int last, QByteArray replacement, bool insideText = false)
{
    return {std::move(what), first, last, std::move(replacement), insideText, std::nullopt};
}

std::vector<CopyDamage> DamagesAtLine(const FileLines& f, int n)
{
    const QByteArray line = f.Line(n);
    const std::string at = " line " + std::to_string(n);
    std::vector<CopyDamage> damages;
    damages.push_back(Replaced("deleted" + at, n, n, {}));
    damages.push_back(Replaced("doubled" + at, n, n, line + "\r\n" + line + "\r\n"));
    if (n < f.Count())
        damages.push_back(Replaced("joined to the next" + at, n, n + 1, line + f.Line(n + 1) + "\r\n"));
    const qsizetype middle = line.size() / 2;
    damages.push_back(Replaced("split" + at, n, n, line.left(middle) + "\r\n" + line.mid(middle) + "\r\n",
                               InsideQuotes(line, middle)));
    return damages;
}

std::vector<CopyDamage> DamagesAtTheEnd(const FileLines& f)
{
    const QByteArray& b = f.bytes;
    const int after = f.Count() + 1;
    std::vector<CopyDamage> damages;
    damages.push_back(Replaced("last line added again", after, after - 1, f.Line(f.Count()) + "\r\n"));
    damages.push_back(Replaced("empty line added", after, after - 1, "\r\n"));
    for (qsizetype cut = f.Start(f.Count() - 2); cut < b.size(); ++cut)
        damages.push_back({"cut to " + std::to_string(cut) + " of " + std::to_string(b.size()) + " bytes",
                           0,
                           0,
                           {},
                           false,
                           b.left(cut)});
    return damages;
}

struct ProjectRead
{
    bool read = false;
    Progetto record;
    DriverCurveSet curves;
    QStringList messages;
};

// Reads projects of one format, over and over, into `result`.
class ProjectReads
{
public:
    explicit ProjectReads(bool qmt) : m_qmt(qmt)
    {
        m_f.language.texts = {{311, "Damaged."},
                              {312, "Item %1 on line %2 ends the file early."},
                              {313, "Item %1 on line %2 has another form."},
                              {325, "Item %1 on line %2 is out of range."}};
    }
    bool Qmt() const { return m_qmt; }

    // Reads `items` into a blank record; a ".tarvo" read with `itemsBefore` goes on from the end of
    // `before`'s read of the items before, which the copy shares.
    void Read(ProjectItemSource& items, ProjectRead& result, int itemsBefore = 0, const ProjectRead* before = nullptr)
    {
        // A refused read leaves the record as it was: it is set again only after one that was not.
        const ProjectRead* start = before ? before : &m_blank;
        if (result.read || m_lastStart != start || m_lastResult != &result) {
            result.record = start->record;
            result.curves = start->curves;
            m_lastStart = start;
            m_lastResult = &result;
        }
        m_f.messages.messages.clear();
        const QString path = QStringLiteral("damaged");
        result.read = m_qmt ? CaricaQMT(m_f.services, items, path, result.record)
                            : CaricaTARVO(m_f.services, items, path, result.record, result.curves, itemsBefore);
        result.messages = m_f.messages.messages;
    }
    void ReadBytes(const QByteArray& bytes, ProjectRead& result)
    {
        WrittenProjectItems items(WrittenFormReader::FromBytes(bytes));
        Read(items, result);
    }

private:
    bool m_qmt;
    FileServicesFixture m_f;
    ProjectRead m_blank;
    const ProjectRead* m_lastStart = nullptr;
    const ProjectRead* m_lastResult = nullptr;
};

// The file the format's writer makes of a record.
QByteArray Written(const ProjectRead& r, bool qmt)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(qmt ? "written.qmt" : "written.tarvo");
    FileServicesFixture f;
    const bool written = qmt ? SalvaQMT(f.services, path, r.record) : SalvaTARVO(f.services, path, r.record, r.curves);
    return written ? ReadFileBytes(path) : QByteArray();
}

// The record, written by the format's writer, differs from the intact one's on line `n` alone.
bool WrittenAlikeButLine(const ProjectRead& r, const ProjectRead& intact, bool qmt, int n)
{
    const FileLines written(Written(intact, qmt));
    const QByteArray damaged = Written(r, qmt);
    const QByteArray before = written.bytes.left(written.Start(n));
    const QByteArray after = written.bytes.mid(written.Start(n + 1));
    return damaged.size() >= before.size() + after.size() && damaged.startsWith(before) && damaged.endsWith(after);
}

// What is wrong with the read of a damaged copy; empty when nothing is.
std::string Fault(const ProjectRead& r, const ProjectRead& intact, bool qmt, const CopyDamage& d)
{
    if (!r.read) {
        if (r.messages.size() == 1 && r.messages[0].contains(QStringLiteral(" on line ")))
            return {};
        return "refused with " + r.messages.join(" | ").toStdString();
    }
    if (r.record == intact.record && r.curves == intact.curves)
        return {};
    if (d.insideText && WrittenAlikeButLine(r, intact, qmt, d.first))
        return {};
    return "opened with other values";
}

struct TableCount
{
    int cases = 0;
    int readWhole = 0;
};

void ReadEveryDamage(const QString& name, ProjectReads& reads, std::vector<std::string>& faults, TableCount& count)
{
    const QDir fixtures(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures"));
    ProjectRead intact;
    const IntactItems items(ReadFileBytes(fixtures.filePath(name)),
                            [&](ProjectItemSource& source) { reads.Read(source, intact); });
    ASSERT_TRUE(intact.read) << name.toStdString();
    ASSERT_TRUE(items.lines.bytes.endsWith("\r\n")) << name.toStdString();
    std::vector<CopyDamage> damages = DamagesAtTheEnd(items.lines);
    for (int n = 1; n <= items.lines.Count(); ++n) {
        ASSERT_EQ(items.lines.Line(n).count('"') % 2, 0) << "no text of the fixtures spans lines";
        for (CopyDamage& d : DamagesAtLine(items.lines, n))
            damages.push_back(std::move(d));
    }
    ProjectRead r;
    for (const CopyDamage& d : damages) {
        ++count.cases;
        bool read = false;
        if (!d.cut) {
            // A ".tarvo" read goes on from where the intact read stood before the damaged line.
            const size_t resumeAt = reads.Qmt() ? 0 : items.ResumePoint(d.first);
            DamagedCopyItems copy(items, d.first, d.last, d.replacement, resumeAt);
            try {
                reads.Read(copy, r, static_cast<int>(resumeAt), resumeAt > 0 ? &intact : nullptr);
                read = true;
            } catch (const ReadTheCopyWhole&) {}
        }
        if (!read) {
            ++count.readWhole;
            reads.ReadBytes(d.Bytes(items.lines), r);
        }
        const std::string fault = Fault(r, intact, reads.Qmt(), d);
        if (!fault.empty())
            faults.push_back(name.toStdString() + ", " + d.what + ": " + fault);
    }
}

TEST(LineCountAndCut, ProjectFilesAreRefusedOrReadExactlyWhateverTheirLineCountAndCut)
{
    const QDir fixtures(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures"));
    const QStringList names = fixtures.entryList({"*.qmt", "*.tarvo"}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 7);
    TableCount count;
    std::vector<std::string> faults;
    const auto began = std::chrono::steady_clock::now();
    for (const QString& name : names) {
        ProjectReads reads(name.endsWith(".qmt"));
        ReadEveryDamage(name, reads, faults, count);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%d cases (%d read whole) in %.1f s\n", count.cases, count.readWhole, seconds);
    std::string some;
    for (size_t i = 0; i < faults.size() && i < 12; ++i)
        some += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << count.cases << " damaged copies:" << some;
}

} // namespace
