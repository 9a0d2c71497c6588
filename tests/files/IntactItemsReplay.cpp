/*
 * Records the items that one read of an intact file takes and serves them again to reads of
 * damaged copies, using a real reader only where a copy differs. IntactItems is built once and
 * indexes the recorded items by line; each DamagedCopyItems refers to it and must not outlive it.
 * A copy's read gives recorded items up to the first damaged line, reads the replacement for real,
 * and returns to recorded items, their lines moved, once an item read matches the intact one.
 * Where a real reader cannot be started at a line start, ReadTheCopyWhole is thrown.
 */
#include "IntactItemsReplay.h"

#include <algorithm>

namespace {

// The line number counts too, so a caller comparing across the damage first moves one side by the
// shift.
bool SameIntactItem(const ItemRead& a, const ItemRead& b)
{
    return a.field.kind == b.field.kind && a.field.text == b.field.text && a.field.number == b.field.number
        && a.field.boolean == b.field.boolean && a.field.date == b.field.date && a.line == b.line
        && a.overLong == b.overLong && a.pastEnd == b.pastEnd && a.endedByComma == b.endedByComma
        && a.endedByLineEnd == b.endedByLineEnd && a.moreAfterText == b.moreAfterText;
}

bool SameSlotItems(SlotItems a, SlotItems b)
{
    return a.plainValue == b.plainValue && a.quotedNumber == b.quotedNumber;
}

// Records the items a read takes, as the written form's reader gives them.
class RecordingItems : public ProjectItemSource
{
public:
    explicit RecordingItems(const QByteArray& bytes) : m_items(WrittenFormReader::FromBytes(bytes)) {}
    const ItemRead& Next(SlotItems slot) override
    {
        const ItemRead& item = m_items.Next(slot);
        recorded.push_back({item, slot});
        return item;
    }
    // Passed on without being recorded, so a replay can answer it only by starting a real reader.
    int NextLineHoldingSomething() override { return m_items.NextLineHoldingSomething(); }
    std::vector<IntactItem> recorded;

private:
    WrittenProjectItems m_items;
};

// Pieces of `text` from `from` on, a few thousand characters each, after `before`.
TextPieces PiecesOf(const QString& text, qsizetype from, QString before = {})
{
    // `text` is held by reference and must outlive the returned function; `from` and `before` are
    // the function's own state and change with each call. With `from` at the text's size, only
    // `before` is given, then false.
    return [&text, from, before = std::move(before)](QString& appendTo) mutable {
        if (!before.isEmpty()) {
            appendTo += before;
            before.clear();
            return true;
        }
        if (from >= text.size())
            return false;
        const qsizetype piece = std::min<qsizetype>(4096, text.size() - from);
        appendTo += QStringView(text).mid(from, piece);
        from += piece;
        return true;
    };
}

} // namespace

FileLines::FileLines(const QByteArray& file) : bytes(file)
{
    // "a\r\nb" gives starts 0, 3 and ends 1, 4. A final CR LF adds no empty line after it, and an
    // empty file has no lines.
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        starts.push_back(start);
        ends.push_back(end < 0 ? bytes.size() : end);
        start = end < 0 ? bytes.size() : end + 2;
    }
}

QByteArray FileLines::Line(int n) const
{
    const auto i = static_cast<size_t>(n - 1);
    return bytes.mid(starts[i], ends[i] - starts[i]);
}

qsizetype FileLines::Start(int n) const { return n <= Count() ? starts[static_cast<size_t>(n - 1)] : bytes.size(); }

IntactItems::IntactItems(const QByteArray& bytes, const std::function<void(ProjectItemSource& items)>& read)
    : lines(bytes),
      text(QString::fromLatin1(bytes))
{
    RecordingItems recording(bytes);
    read(recording);
    items = std::move(recording.recorded);
    // Given again thousands of times each: texts that own no data are copied without counting.
    for (IntactItem& item : items) {
        // The raw strings point into the characters that `texts` holds, so neither the items nor
        // plain copies of their texts may be used once this object is gone.
        texts.push_back(item.item.field.text);
        item.item.field.text = QString::fromRawData(texts.back().constData(), texts.back().size());
    }
    for (int shift = -1; shift <= 1; ++shift)
        for (const IntactItem& item : items) {
            moved[static_cast<size_t>(shift + 1)].push_back(item.item);
            moved[static_cast<size_t>(shift + 1)].back().line += shift;
        }
    // One entry more than there are lines: damage to the last line, or a line added after it,
    // still finds where the remaining text starts, which is then the end.
    for (int n = 1; n <= lines.Count() + 1; ++n)
        lineStarts.push_back(lines.Start(n));
    size_t k = 0;
    for (int n = 1; n <= lines.Count(); ++n) {
        while (k < items.size() && items[k].item.line < n)
            ++k;
        firstItemOfLine.push_back(k);
    }
}

bool IntactItems::EndsItsLine(size_t index) const
{
    const ItemRead& item = items[index].item;
    return item.endedByLineEnd && !item.field.text.contains(u'\r') && !item.field.text.contains(u'\n');
}

size_t IntactItems::ResumePoint(int n) const
{
    if (n < 1 || n > lines.Count())
        return 0;
    const size_t k = firstItemOfLine[static_cast<size_t>(n - 1)];
    // Item k - 1 must end exactly line n - 1: after an empty line or a text spanning lines, the
    // read would not be standing at the start of line n.
    return k > 0 && k < items.size() && EndsItsLine(k - 1) && items[k - 1].item.line == n - 1 ? k : 0;
}

// m_shift is the lines brought less the lines removed: a doubled line gives 2 - 1 = 1, a deleted
// one 0 - 1 = -1, a line added at the end (`last` is `first` - 1) 1 - 0 = 1.
DamagedCopyItems::DamagedCopyItems(const IntactItems& intact, int first, int last, const QByteArray& replacement,
                                   size_t startItem)
    : m_intact(intact),
      m_first(first),
      m_afterLines(last + 1),
      m_shift(static_cast<int>(replacement.count('\n')) - (last - first + 1)),
      m_replacement(QString::fromLatin1(replacement)),
      m_next(startItem)
{
    Give(0);
}

// A shift outside -1 to 1 has no moved list: both pointers become null, and Next then goes through
// NextOtherwise, which reads for real.
void DamagedCopyItems::Give(int shift)
{
    m_given = shift >= -1 && shift <= 1 ? m_intact.items.data() : nullptr;
    m_givenMoved = m_given ? m_intact.moved[static_cast<size_t>(shift + 1)].data() : nullptr;
}

const ItemRead& DamagedCopyItems::NextOtherwise(SlotItems slot)
{
    if (m_reader)
        return NextRead(slot);
    if (!m_pastDamage) {
        // The inline Next has already turned this item down, so its slot differs here, and
        // Replayed throws because the damage is not yet reached.
        if (m_next < m_intact.items.size() && m_intact.items[m_next].item.line < m_first)
            return Replayed(slot);
        // The reader stands at the start of the first damaged line.
        if (m_next > 0 && !(m_intact.EndsItsLine(m_next - 1) && m_intact.items[m_next - 1].item.line == m_first - 1))
            throw ReadTheCopyWhole{};
        m_pastDamage = true;
        StartReading(PiecesOf(m_intact.text, m_intact.lineStarts[static_cast<size_t>(m_afterLines - 1)], m_replacement),
                     m_first - 1);
        return NextRead(slot);
    }
    // More items are asked for than the intact read took: a reader set at the end of the text
    // answers.
    if (m_next >= m_intact.items.size())
        return ReadOnFromIntactLine(m_intact.lines.Count() + 1).Next(slot);
    return Replayed(slot);
}

int DamagedCopyItems::NextLineHoldingSomething()
{
    if (m_reader)
        return m_reader->NextLineHoldingSomething();
    if (!m_pastDamage || m_next == 0 || !m_intact.EndsItsLine(m_next - 1))
        throw ReadTheCopyWhole{};
    // The call comes back to this method with m_reader now set, so it recurses only once.
    return ReadOnFromIntactLine(m_intact.items[m_next - 1].item.line + 1).NextLineHoldingSomething();
}

const ItemRead& DamagedCopyItems::Replayed(SlotItems slot)
{
    const IntactItem& intact = m_intact.items[m_next];
    const int shift = m_pastDamage ? m_shift : 0;
    if (!SameSlotItems(intact.slot, slot) || shift < -1 || shift > 1) {
        if (!m_pastDamage || m_next == 0 || !m_intact.EndsItsLine(m_next - 1))
            throw ReadTheCopyWhole{};
        return ReadOnFromIntactLine(intact.item.line).Next(slot);
    }
    return m_intact.moved[static_cast<size_t>(shift + 1)][m_next++];
}

ProjectItemSource& DamagedCopyItems::ReadOnFromIntactLine(int line)
{
    StartReading(PiecesOf(m_intact.text, m_intact.lineStarts[static_cast<size_t>(line - 1)]), line - 1 + m_shift);
    return *this;
}

void DamagedCopyItems::StartReading(TextPieces pieces, int linesBefore)
{
    // Null keeps the inline Next from replaying while the reader runs; m_next is out of date until
    // NextRead sets it again.
    m_given = nullptr;
    m_reader.emplace(std::move(pieces));
    m_linesBefore = linesBefore;
}

// An item read for real that ends a line past the damage, as the only item of a line of the intact
// file whose read gave the same item to the same kind of slot, leaves the reader where the intact
// read stood after it: the items after it are given again from there.
const ItemRead& DamagedCopyItems::NextRead(SlotItems slot)
{
    // Kept in a member, so the returned reference stays good when m_reader is reset below.
    m_read = NextItemRead(*m_reader, slot);
    m_read.line += m_linesBefore;
    const int intactLine = m_read.line - m_shift;
    if (intactLine < m_afterLines || intactLine > m_intact.lines.Count() || m_read.pastEnd)
        return m_read;
    const size_t k = m_intact.firstItemOfLine[static_cast<size_t>(intactLine - 1)];
    if (k >= m_intact.items.size() || m_intact.items[k].item.line != intactLine || !m_intact.EndsItsLine(k)
        || !SameSlotItems(m_intact.items[k].slot, slot))
        return m_read;
    ItemRead same = m_intact.items[k].item;
    same.line += m_shift;
    if (SameIntactItem(same, m_read)) {
        m_next = k + 1;
        m_reader.reset();
        Give(m_shift);
    }
    return m_read;
}
