#pragma once
#include "files/ProjectItems.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Reading thousands of damaged copies of one project file, each damaged at a few lines, without
// reading again, for each, what it shares with the intact file. The real reader of the written form
// reads what differs; where a copy holds the intact file's text from a line start on and the reader
// stands at that line start with nothing pending, reading on gives the very items that the intact
// file's read gave there, but for their line numbers, and those are given again instead. The
// format's reader (its slots, the end of the file) takes every item as it would from the copy's text.

// The lines of a file, each from its first byte to its CR LF.
struct FileLines
{
    explicit FileLines(const QByteArray& file);
    int Count() const { return static_cast<int>(starts.size()); }
    // Line n (from 1) without its line end.
    QByteArray Line(int n) const;
    // Where line n starts; the file's size past the last line.
    qsizetype Start(int n) const;

    QByteArray bytes;
    std::vector<qsizetype> starts;
    std::vector<qsizetype> ends;
};

// An item of the intact file as its read took it, with the slot that took it.
struct IntactItem
{
    ItemRead item;
    SlotItems slot;
};

// The intact file and the items its read took, once `read` (which reads the items it is given)
// has read it.
struct IntactItems
{
    IntactItems(const QByteArray& bytes, const std::function<void(ProjectItemSource& items)>& read);
    // A line end follows the item, which is all on one line: the next item begins a line.
    bool EndsItsLine(size_t index) const;
    // The first item of line n, when the items before it end on line n - 1 (the line's start is
    // where a read of them stands); else 0.
    size_t ResumePoint(int n) const;

    FileLines lines;
    QString text;
    std::vector<IntactItem> items;
    std::deque<QString> texts; // what the items' texts hold
    // The items with their line numbers moved by -1, 0 and +1, at 0, 1 and 2.
    std::array<std::vector<ItemRead>, 3> moved;
    std::vector<qsizetype> lineStarts;   // of lines 1 to the count, and the end
    std::vector<size_t> firstItemOfLine; // the first item beginning on line n or after, at n - 1
};

// The copy's items cannot be had from the intact read's where the reader stands: the copy is to be
// read whole.
struct ReadTheCopyWhole
{};

// The items of a copy of the intact file whose lines `first` to `last` (from 1) are replaced by
// `replacement` (lines ending CR LF), from the item `startItem` of the intact file on: the reader
// goes on from where a read of the items before stood. Throws ReadTheCopyWhole where the items
// cannot be had so.
class DamagedCopyItems : public ProjectItemSource
{
public:
    DamagedCopyItems(const IntactItems& intact, int first, int last, const QByteArray& replacement,
                     size_t startItem = 0);
    // Most items of most copies are given again: that road is kept short.
    const ItemRead& Next(SlotItems slot) override
    {
        if (m_given && m_next < m_intact.items.size() && m_given[m_next].slot.plainValue == slot.plainValue
            && m_given[m_next].slot.quotedNumber == slot.quotedNumber
            && (m_pastDamage || m_given[m_next].item.line < m_first))
            return m_givenMoved[m_next++];
        return NextOtherwise(slot);
    }
    int NextLineHoldingSomething() override;

private:
    const ItemRead& NextOtherwise(SlotItems slot);
    // Gives the intact read's items from m_next on, their lines moved by `shift` (-1 to 1).
    void Give(int shift);
    const ItemRead& Replayed(SlotItems slot);
    // Reads on for real from the start of the intact file's line `line`, past the damage.
    ProjectItemSource& ReadOnFromIntactLine(int line);
    void StartReading(TextPieces pieces, int linesBefore);
    const ItemRead& NextRead(SlotItems slot);

    const IntactItems& m_intact;
    int m_first;
    int m_afterLines;
    int m_shift;
    QString m_replacement;
    size_t m_next;
    bool m_pastDamage = false;
    std::optional<WrittenFormReader> m_reader;
    int m_linesBefore = 0;
    ItemRead m_read;
    const IntactItem* m_given = nullptr;    // while the intact read's items are given
    const ItemRead* m_givenMoved = nullptr; // the same with their lines moved
};
