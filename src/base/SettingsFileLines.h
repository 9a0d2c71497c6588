#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A settings file read line by line: each line is parsed on its own, so nothing on one line (a
// text whose closing quote is lost, a comma, a second item) can reach into the next one and move
// every later setting. A line ends at CR LF, LF or a lone CR. In a file whose every line ends CR
// CR LF (a CR LF file converted once more by a tool that takes LF for the line end) CR CR LF is
// one line end, so that it reads as it was written rather than with an empty line after each
// line; elsewhere it is a lone CR and a CR LF, two line ends. The file's last
// line, when the file ends inside it (no line end after it), counts as cut: it gives no item,
// since whatever it held may be only the start of its value.
//
// The file is taken as its reader gets to it: a line is converted to text only when its item or
// text is asked for, and no further than its slot can take (an item longer than that gives
// nothing at once), and the lines before it are found by their line ends alone. A file given
// piece by piece (FromPieces) is read no further than that.
class SettingsFileLines
{
public:
    using BytePieces = std::function<bool(QByteArray& appendTo)>;
    static SettingsFileLines FromBytes(const QByteArray& bytes);
    // The lines of a file whose bytes `more` appends a piece at a time, false when none is left.
    static SettingsFileLines FromPieces(BytePieces more);

    // The lines the file holds, a cut last line included.
    int Count() const;
    // The lines the file holds whole, each with its line end.
    int WholeLines() const;
    // The one item of the line at `index` (from 0): nothing when the file has no such line, the
    // line was cut, it holds anything but exactly one well-formed item (an empty line is one
    // Empty item), or its item is longer than `slot` takes.
    std::optional<WrittenField> Item(int index, SlotItems slot = kAnyItem) const;
    // The line at `index` holds anything but blanks.
    bool HoldsSomething(int index) const;
    // The text of the line at `index`, without its line end: nothing when the file has no such
    // line or the line was cut.
    std::optional<QString> Text(int index) const;
    // The items of the line at `index`, read as the reader gets to them (nothing when the file has
    // no such line); Whole() tells afterwards whether the line was cut.
    WrittenFormReader Items(int index) const;
    // The file holds the line at `index` whole.
    bool Whole(int index) const;
    // The file holds the line at `index`, whole or cut.
    bool HasLine(int index) const { return Find(index); }

private:
    struct Line
    {
        qsizetype start;
        qsizetype end; // where its line end starts (the file's end for a cut line)
    };
    // The file holds a byte at `index`: asks for pieces until it does or none is left.
    bool HasByte(qsizetype index) const;
    // Finds the lines up to the one at `index`: false when the file has no such line.
    bool Find(int index) const;
    // Finds the next line; false at the file's end.
    bool FindNextLine() const;
    // The first CR or LF at or after `from`; -1 when there is none.
    qsizetype NextLineEndByte(qsizetype from) const;
    // Every line feed of the file follows two carriage returns (the whole file is read to tell).
    bool EveryLineEndDoubled() const;
    // Where line `index` starts; -1 when the file has no such line, or holds only blanks from there.
    qsizetype StartOf(int index) const;
    // The text of the line starting at `start`, given a piece at a time up to its line end.
    TextPieces LineText(qsizetype start) const;

    BytePieces m_more;
    mutable QByteArray m_bytes;
    mutable QList<Line> m_lines;
    mutable qsizetype m_next = 0;    // where the line after the last found starts
    mutable bool m_allFound = false; // every line of the file is in m_lines
    mutable bool m_lastLineCut = false;
    enum class LineEnds { Unknown, Doubled, Single };
    mutable LineEnds m_lineEnds = LineEnds::Unknown;
};
