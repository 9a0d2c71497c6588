#include "files/ProjectItems.h"

#include "base/LanguageTexts.h"
#include "engine/NumericHelpers.h"
#include "files/FileIO.h"

namespace {

constexpr int kDamagedFile = 311;
constexpr int kPrematureEnd = 312;
constexpr int kMalformed = 313;
constexpr int kTooLarge = 314;
constexpr int kOutOfRange = 325;

} // namespace

WrittenField ProjectItemReader::Next()
{
    ++m_count;
    WrittenField field = m_reader.Next();
    m_line = m_reader.Line();
    if (m_reader.PastEnd() || m_reader.Malformed())
        throw DamagedProjectFile{DamagedProjectFile::Reason::PrematureEnd, m_count, m_line};
    return field;
}

WrittenField ProjectItemReader::NextAlone()
{
    WrittenField field = Next();
    if (m_reader.EndedByComma())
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

double NumberAtStart(const QString& text)
{
    // The typed-text reading takes a comma for the point; in a file it only ends the number.
    return ReadNumberText(text.left(text.indexOf(u',')));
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
