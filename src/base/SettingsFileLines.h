#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A settings file read line by line: each line is parsed on its own, so nothing on one line (a
// text whose closing quote is lost, a comma, a second item) can reach into the next one and move
// every later setting. A line ends at CR LF, LF or a lone CR. In a file whose every line ends CR
// CR LF (a CR LF file converted once more by a tool that takes LF for the line end) CR CR LF is
// one line end, so that it reads as it was written rather than with an empty line after each
// line; elsewhere it is a lone CR and a CR LF, two line ends. The file's last
// line, when the file ends inside it (no line end after it), counts as cut: it gives no item,
// since whatever it held may be only the start of its value.
class SettingsFileLines
{
public:
    static SettingsFileLines FromBytes(const QByteArray& bytes);

    // The lines the file holds, a cut last line included.
    int Count() const { return static_cast<int>(m_lines.size()); }
    // The lines the file holds whole, each with its line end.
    int WholeLines() const { return Count() - (m_lastLineCut ? 1 : 0); }
    // The one item of the line at `index` (from 0): nothing when the file has no such line, the
    // line was cut, or it holds anything but exactly one well-formed item (an empty line is one
    // Empty item).
    std::optional<WrittenField> Item(int index) const;
    // The line at `index` holds anything but blanks.
    bool HoldsSomething(int index) const;
    // The text of the line at `index`, without its line end: nothing when the file has no such
    // line or the line was cut.
    std::optional<QString> Text(int index) const;

private:
    QStringList m_lines;
    bool m_lastLineCut = false;
};

// The one item of a line of the written form: nothing when the line holds an unclosed text,
// anything after a text's closing quote, or more than one item.
std::optional<WrittenField> LoneItem(const QString& line);
