#include "files/ProjectItems.h"

#include "base/FilePieces.h"
#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "files/FileIO.h"

#include <QFile>

namespace {

constexpr int kDamagedFile = 311;
constexpr int kPrematureEnd = 312;
constexpr int kMalformed = 313;
constexpr int kTooLarge = 314;
constexpr int kOutOfRange = 325;

bool IsBlankOfText(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

WrittenField ProjectItemReader::Next(SlotItems slot)
{
    ++m_count;
    WrittenField field = m_reader.Next(slot);
    m_line = m_reader.Line();
    if (m_reader.OverLong())
        Refuse();
    if (m_reader.PastEnd() || m_reader.Malformed())
        throw DamagedProjectFile{DamagedProjectFile::Reason::PrematureEnd, m_count, m_line};
    return field;
}

WrittenField ProjectItemReader::NextAlone(SlotItems slot)
{
    WrittenField field = Next(slot);
    if (m_reader.EndedByComma() || m_reader.MoreAfterText())
        Refuse();
    return field;
}

WrittenField ProjectItemReader::NextBeforeComma(SlotItems slot)
{
    WrittenField field = Next(slot);
    if (!m_reader.EndedByComma() || m_reader.MoreAfterText())
        Refuse();
    return field;
}

void ProjectItemReader::Refuse() const
{
    throw DamagedProjectFile{DamagedProjectFile::Reason::Malformed, m_count, m_line};
}

void ProjectItemReader::RefuseValue() const
{
    throw DamagedProjectFile{DamagedProjectFile::Reason::OutOfRange, m_count, m_line};
}

std::optional<double> NumberOfText(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlankOfText(text[first]))
        ++first;
    while (end > first && IsBlankOfText(text[end - 1]))
        --end;
    if (first == end)
        return 0.0;
    // The C locale would take a comma for a group separator: "1,000" is no number here.
    return WrittenNumberValue(QStringView(text).mid(first, end - first));
}

void ShowDamagedFile(FileServices& s, const DamagedProjectFile& damage, const QString& path)
{
    int detail = kTooLarge;
    if (damage.reason == DamagedProjectFile::Reason::PrematureEnd)
        detail = kPrematureEnd;
    else if (damage.reason == DamagedProjectFile::Reason::Malformed)
        detail = kMalformed;
    else if (damage.reason == DamagedProjectFile::Reason::OutOfRange)
        detail = kOutOfRange;
    const QString description = s.language.LanguageString(kDamagedFile) + u'\r'
        + s.language.LanguageString(detail)
              .replace(QStringLiteral("%1"), QString::number(damage.item))
              .replace(QStringLiteral("%2"), QString::number(damage.line));
    ShowFileError(s, description, path);
}

bool ReadProjectItems(FileServices& s, const QString& path, const std::function<bool(TextPieces text)>& read)
{
    QFile file;
    if (!OpenFile(s, path, file, FileReadText)) {
        s.state.DialogCancelled = true;
        return false;
    }
    FilePieces pieces(file, kMaxProjectSize);
    const DamagedProjectFile tooLarge{DamagedProjectFile::Reason::TooLarge, 0};
    std::optional<DamagedProjectFile> damage;
    bool taken = false;
    if (file.size() > kMaxProjectSize)
        damage = tooLarge;
    else
        try {
            taken = read(pieces.Text(true));
        } catch (const DamagedProjectFile& found) {
            damage = found;
        }
    // What the reader took for the file's end may be where it could not be read on, or where
    // something other than a regular file went past the size limit.
    if (pieces.PastLimit())
        damage = tooLarge;
    if (pieces.ReadFailed())
        ShowFileError(s, file.errorString(), path);
    else if (damage)
        ShowDamagedFile(s, *damage, path);
    else if (taken)
        return true;
    s.state.DialogCancelled = true;
    return false;
}
