#include "files/ProjectItems.h"

#include "base/LanguageTexts.h"
#include "files/FileIO.h"

namespace {

constexpr int kDamagedFile = 311;
constexpr int kPrematureEnd = 312;
constexpr int kMalformed = 313;
constexpr int kTooLarge = 314;
constexpr int kOutOfRange = 325;

WrittenFormReader ItemsOf(const QByteArray& bytes)
{
    static const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
    if (bytes.startsWith(kUtf8Mark))
        return WrittenFormReader(QString::fromUtf8(bytes.mid(kUtf8Mark.size())));
    return WrittenFormReader::FromBytes(bytes);
}

bool IsBlankOfText(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

ProjectItemReader::ProjectItemReader(const QByteArray& bytes) : m_reader(ItemsOf(bytes)) {}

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
    if (m_reader.EndedByComma() || m_reader.MoreAfterText())
        Refuse();
    return field;
}

WrittenField ProjectItemReader::NextBeforeComma()
{
    WrittenField field = Next();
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
