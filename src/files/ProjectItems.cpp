/*
 * Hands a project file's items to the caller's `read` one at a time, and turns a departure from
 * the expected form into one exception that ends as a message box. ProjectItemReader pulls each
 * item from its source, keeps the running count and the item's surroundings, and throws
 * DamagedProjectFile when they do not fit. DamageOfItems catches it and ReportRead shows it, so it
 * does not leave ReadProjectItems. The overload that opens the file also lets the size limit and
 * read errors overrule what the items seemed to show.
 */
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

ItemRead NextItemRead(WrittenFormReader& reader, SlotItems slot)
{
    ItemRead item;
    item.field = reader.Next(slot);
    item.line = reader.Line();
    item.overLong = reader.OverLong();
    item.pastEnd = reader.PastEnd() || reader.Malformed();
    item.endedByComma = reader.EndedByComma();
    item.endedByLineEnd = reader.EndedByLineEnd();
    item.moreAfterText = reader.MoreAfterText();
    return item;
}

WrittenField ProjectItemReader::Next(SlotItems slot)
{
    // Counted before the read, so that a failure names the item being sought, even one the file no
    // longer holds.
    ++m_count;
    const ItemRead& item = m_items.Next(slot);
    // Keeps only the surroundings, without the field: Refuse, RefuseValue and End need the line
    // and the endings after the item has been handed out.
    m_last = item;
    // Tested before the file's end, so an item that is both too long and unclosed is reported as
    // malformed.
    if (m_last.overLong)
        Refuse();
    if (m_last.pastEnd)
        throw DamagedProjectFile{DamagedProjectFile::Reason::PrematureEnd, m_count, m_last.line};
    return item.field;
}

WrittenField ProjectItemReader::NextAlone(SlotItems slot)
{
    WrittenField field = Next(slot);
    if (m_last.endedByComma || m_last.moreAfterText)
        Refuse();
    return field;
}

WrittenField ProjectItemReader::NextBeforeComma(SlotItems slot)
{
    WrittenField field = Next(slot);
    if (!m_last.endedByComma || m_last.moreAfterText)
        Refuse();
    return field;
}

void ProjectItemReader::End()
{
    // Also throws when no item was read through this reader, since endedByLineEnd starts false.
    if (!m_last.endedByLineEnd)
        throw DamagedProjectFile{DamagedProjectFile::Reason::PrematureEnd, m_count, m_last.line};
    const int more = m_items.NextLineHoldingSomething();
    if (more > 0)
        throw DamagedProjectFile{DamagedProjectFile::Reason::Malformed, m_count + 1, more};
}

void ProjectItemReader::Refuse() const
{
    throw DamagedProjectFile{DamagedProjectFile::Reason::Malformed, m_count, m_last.line};
}

void ProjectItemReader::RefuseValue() const
{
    throw DamagedProjectFile{DamagedProjectFile::Reason::OutOfRange, m_count, m_last.line};
}

std::optional<double> NumberOfText(const QString& text)
{
    // Narrows to the part between the blanks: " 12 " has size 4 and ends with first 1 and end 3,
    // so "12" is read. Only spaces and tabs are skipped.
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

namespace {

// The damage `read` found, or that the file does not end with its last item; `taken` as `read`
// gave it.
std::optional<DamagedProjectFile> DamageOfItems(ProjectItemSource& source, const ProjectItemsRead& read, bool& taken,
                                                int itemsBefore = 0)
{
    // `taken` is set before End runs, so it can be true although damage is returned; ReportRead
    // therefore looks at the damage first.
    try {
        ProjectItemReader items(source, itemsBefore);
        taken = read(items);
        if (taken)
            items.End();
    } catch (const DamagedProjectFile& found) {
        return found;
    }
    return std::nullopt;
}

bool ReportRead(FileServices& s, const std::optional<DamagedProjectFile>& damage, bool taken, const QString& path)
{
    if (damage)
        ShowDamagedFile(s, *damage, path);
    else if (taken)
        return true;
    // Reached without a box from here when `read` gave false, since it has shown its own.
    s.state.DialogCancelled = true;
    return false;
}

} // namespace

bool ReadProjectItems(FileServices& s, const QString& path, const ProjectItemsRead& read)
{
    QFile file;
    if (!OpenFile(s, path, file, FileReadText)) {
        s.state.DialogCancelled = true;
        return false;
    }
    FilePieces pieces(file, kMaxProjectSize);
    // Item and line stay 0, as the size belongs to no single item.
    const DamagedProjectFile tooLarge{DamagedProjectFile::Reason::TooLarge, 0};
    std::optional<DamagedProjectFile> damage;
    bool taken = false;
    if (file.size() > kMaxProjectSize) {
        damage = tooLarge;
    } else {
        WrittenProjectItems source{WrittenFormReader(pieces.Text(true))};
        damage = DamageOfItems(source, read, taken);
    }
    // What the reader took for the file's end may be where it could not be read on, or where
    // something other than a regular file went past the size limit.
    if (pieces.PastLimit())
        damage = tooLarge;
    // Comes last and returns at once: after a failed read, any damage found or `taken` set rests
    // on a partial text, so only the device's error is shown.
    if (pieces.ReadFailed()) {
        ShowFileError(s, file.errorString(), path);
        s.state.DialogCancelled = true;
        return false;
    }
    return ReportRead(s, damage, taken, path);
}

bool ReadProjectItems(FileServices& s, ProjectItemSource& items, const QString& path, const ProjectItemsRead& read,
                      int itemsBefore)
{
    bool taken = false;
    // With itemsBefore 10, the first item read here is reported as item 11.
    const std::optional<DamagedProjectFile> damage = DamageOfItems(items, read, taken, itemsBefore);
    return ReportRead(s, damage, taken, path);
}
