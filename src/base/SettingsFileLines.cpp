#include "base/SettingsFileLines.h"

#include "base/Windows1252.h"

namespace {
// The old end-of-file mark some editors still put at the end of a text file.
constexpr QChar kEndOfFileMark = u'\x1a';

bool OnlyBlanks(const QString& text)
{
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != kEndOfFileMark)
            return false;
    return true;
}
// Every line feed of the text follows two carriage returns: a CR LF file converted once more by a
// tool that takes LF for the line end. A lone CR, which ends a line of its own, followed by an
// empty line is the same three bytes, so one such line end among CR LF ones is read that way.
bool EveryLineEndsDoubled(const QString& text)
{
    qsizetype feeds = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n')
            continue;
        if (i < 2 || text[i - 1] != u'\r' || text[i - 2] != u'\r')
            return false;
        ++feeds;
    }
    return feeds > 0;
}
} // namespace

std::optional<WrittenField> LoneItem(const QString& line)
{
    WrittenFormReader reader(line);
    const WrittenField field = reader.Next();
    if (reader.Malformed() || reader.MoreAfterText() || reader.EndedByComma() || !reader.AtEnd())
        return std::nullopt;
    return field;
}

SettingsFileLines SettingsFileLines::FromBytes(const QByteArray& bytes)
{
    SettingsFileLines file;
    const QString text = FromWindows1252(bytes);
    const bool doubledLineEnds = EveryLineEndsDoubled(text);
    const auto at = [&text](qsizetype k, QChar c) { return k < text.size() && text[k] == c; };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        file.m_lines.append(text.mid(start, i - start));
        if (doubledLineEnds && text[i] == u'\r' && at(i + 1, u'\r') && at(i + 2, u'\n'))
            i += 2;
        else if (text[i] == u'\r' && at(i + 1, u'\n'))
            ++i;
        start = i + 1;
    }
    const QString rest = text.mid(start);
    if (!OnlyBlanks(rest)) {
        file.m_lines.append(rest);
        file.m_lastLineCut = true;
    }
    return file;
}

std::optional<QString> SettingsFileLines::Text(int index) const
{
    if (index < 0 || index >= Count() || (m_lastLineCut && index == Count() - 1))
        return std::nullopt;
    return m_lines[index];
}

std::optional<WrittenField> SettingsFileLines::Item(int index) const
{
    const std::optional<QString> line = Text(index);
    if (!line)
        return std::nullopt;
    return LoneItem(*line);
}

bool SettingsFileLines::HoldsSomething(int index) const
{
    return index >= 0 && index < Count() && !OnlyBlanks(m_lines[index]);
}
