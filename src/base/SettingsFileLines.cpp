#include "base/SettingsFileLines.h"

#include "base/Windows1252.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The old end-of-file mark some editors still put at the end of a text file.
constexpr char kEndOfFileMark = '\x1a';
// A line's text is converted this many bytes at a time, so that an item too long for its slot is
// refused after a piece of it.
constexpr qsizetype kLineTextPiece = 1024;

bool OnlyBlanks(const char* begin, const char* end)
{
    return std::all_of(begin, end, [](char c) { return c == ' ' || c == '\t' || c == kEndOfFileMark; });
}

bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }

// The one item of a line: nothing when the line holds an unclosed text, anything after a text's
// closing quote, more than one item, or an item longer than `slot` takes.
std::optional<WrittenField> LoneItem(WrittenFormReader& line, SlotItems slot)
{
    const WrittenField field = line.Next(slot);
    if (line.OverLong() || line.Malformed() || line.MoreAfterText() || line.EndedByComma() || !line.AtEnd())
        return std::nullopt;
    return field;
}

} // namespace

SettingsFileLines SettingsFileLines::FromBytes(const QByteArray& bytes)
{
    SettingsFileLines file;
    file.m_bytes = bytes;
    return file;
}

SettingsFileLines SettingsFileLines::FromPieces(BytePieces more)
{
    SettingsFileLines file;
    file.m_more = std::move(more);
    return file;
}

bool SettingsFileLines::HasByte(qsizetype index) const
{
    while (index >= m_bytes.size())
        if (!m_more || !m_more(m_bytes))
            return false;
    return true;
}

qsizetype SettingsFileLines::NextLineEndByte(qsizetype from) const
{
    for (;;) {
        const qsizetype size = m_bytes.size();
        if (from < size) {
            const char* bytes = m_bytes.constData();
            const auto* cr = static_cast<const char*>(std::memchr(bytes + from, '\r', size - from));
            const qsizetype lfUntil = cr ? cr - bytes : size;
            const auto* lf = static_cast<const char*>(std::memchr(bytes + from, '\n', lfUntil - from));
            if (lf)
                return lf - bytes;
            if (cr)
                return cr - bytes;
        }
        from = std::max(from, size);
        if (!HasByte(from))
            return -1;
    }
}

// A lone CR, which ends a line of its own, followed by an empty line is the same three bytes as a
// doubled line end, so one such line end among CR LF ones is read that way.
bool SettingsFileLines::EveryLineEndDoubled() const
{
    if (m_lineEnds == LineEnds::Unknown) {
        while (HasByte(m_bytes.size())) {}
        const char* bytes = m_bytes.constData();
        const qsizetype size = m_bytes.size();
        bool doubled = false;
        for (const char* lf = bytes; (lf = static_cast<const char*>(std::memchr(lf, '\n', bytes + size - lf))); ++lf) {
            doubled = lf - bytes >= 2 && lf[-1] == '\r' && lf[-2] == '\r';
            if (!doubled)
                break;
        }
        m_lineEnds = doubled ? LineEnds::Doubled : LineEnds::Single;
    }
    return m_lineEnds == LineEnds::Doubled;
}

bool SettingsFileLines::FindNextLine() const
{
    if (m_allFound)
        return false;
    const qsizetype end = NextLineEndByte(m_next);
    if (end < 0) {
        m_allFound = true;
        if (OnlyBlanks(m_bytes.constData() + m_next, m_bytes.constData() + m_bytes.size()))
            return false;
        m_lines.append({m_next, m_bytes.size()});
        m_lastLineCut = true;
        return true;
    }
    qsizetype width = 1;
    if (m_bytes[end] == '\r' && HasByte(end + 1)) {
        if (m_bytes[end + 1] == '\n')
            width = 2;
        else if (m_bytes[end + 1] == '\r' && HasByte(end + 2) && m_bytes[end + 2] == '\n' && EveryLineEndDoubled())
            width = 3;
    }
    m_lines.append({m_next, end});
    m_next = end + width;
    return true;
}

bool SettingsFileLines::Find(int index) const
{
    while (m_lines.size() <= index && FindNextLine()) {}
    return index >= 0 && index < m_lines.size();
}

int SettingsFileLines::Count() const
{
    Find(INT_MAX - 1);
    return static_cast<int>(m_lines.size());
}

int SettingsFileLines::WholeLines() const { return Count() - (m_lastLineCut ? 1 : 0); }

bool SettingsFileLines::Whole(int index) const
{
    return Find(index) && !(m_lastLineCut && index == m_lines.size() - 1);
}

qsizetype SettingsFileLines::StartOf(int index) const
{
    if (index < 0 || (index > 0 && !Find(index - 1)))
        return -1;
    if (index < m_lines.size())
        return m_lines[index].start;
    return m_allFound ? -1 : m_next;
}

TextPieces SettingsFileLines::LineText(qsizetype start) const
{
    return [this, at = start](QString& appendTo) mutable {
        qsizetype stop = at;
        while (stop - at < kLineTextPiece && HasByte(stop) && !IsLineEndByte(m_bytes[stop]))
            ++stop;
        if (stop == at)
            return false;
        // Converted from the file's own bytes: no copy of the piece is made on the way.
        appendTo += FromWindows1252(QByteArray::fromRawData(m_bytes.constData() + at, stop - at));
        at = stop;
        return true;
    };
}

WrittenFormReader SettingsFileLines::Items(int index) const
{
    const qsizetype start = StartOf(index);
    if (start < 0)
        return WrittenFormReader(QString());
    return WrittenFormReader(LineText(start));
}

std::optional<WrittenField> SettingsFileLines::Item(int index, SlotItems slot) const
{
    if (StartOf(index) < 0)
        return std::nullopt;
    WrittenFormReader line = Items(index);
    const std::optional<WrittenField> field = LoneItem(line, slot);
    if (!field || !Whole(index))
        return std::nullopt;
    return field;
}

std::optional<QString> SettingsFileLines::Text(int index) const
{
    if (!Whole(index))
        return std::nullopt;
    const Line& line = m_lines[index];
    return FromWindows1252(m_bytes.mid(line.start, line.end - line.start));
}

bool SettingsFileLines::HoldsSomething(int index) const
{
    if (!Find(index))
        return false;
    const Line& line = m_lines[index];
    return !OnlyBlanks(m_bytes.constData() + line.start, m_bytes.constData() + line.end);
}
