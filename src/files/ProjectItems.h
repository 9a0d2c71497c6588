#pragma once
#include "base/WrittenForm.h"
#include "files/FileServices.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Reading a project file item by item, and refusing one that is damaged. A project file is far
// smaller than this; anything larger is not one.
constexpr qint64 kMaxProjectSize = 64 * 1024 * 1024;

// Why a file was refused; `item` counts the file's items from 1, `line` its lines.
struct DamagedProjectFile
{
    enum class Reason { TooLarge, PrematureEnd, Malformed, OutOfRange };
    Reason reason;
    int item = 0;
    int line = 0;
};

// The items of a project file, line by line: each line holds exactly the items its format writes
// there. A file that ends before an item, or whose last quoted text is not closed, is damaged, and
// so is a line with another count of items: a decimal comma ("6,1") or a second item would
// otherwise shift every later item onto its neighbour. An item longer than its slot can take
// (`slot`, see SlotItems) is refused as one of another form the moment it grows past that, however
// much of it follows. The text comes as the reader gets to it (FilePieces::Text, where a UTF-8
// byte-order mark, which an editor may put before a file edited by hand, marks the rest as UTF-8).
class ProjectItemReader
{
public:
    explicit ProjectItemReader(TextPieces text) : m_reader(std::move(text)) {}
    // The next item, alone on its line.
    WrittenField NextAlone(SlotItems slot);
    // The next item, followed by another on its line.
    WrittenField NextBeforeComma(SlotItems slot);
    int Count() const { return m_count; }
    // Throws DamagedProjectFile for the item just read: not of the expected form, or a value
    // outside the range the record can hold there.
    [[noreturn]] void Refuse() const;
    [[noreturn]] void RefuseValue() const;

private:
    WrittenField Next(SlotItems slot);
    WrittenFormReader m_reader;
    int m_count = 0;
    int m_line = 0;
};

// The number a text item holds whole (a version, a number text): blanks around it skipped, "." the
// only decimal separator; 0 for a text of blanks alone. Nothing for any other text, a number cut at
// a comma ("88,1") or short of its end ("1.5E+") among them.
std::optional<double> NumberOfText(const QString& text);

// The file-error box for a damaged file: what is wrong, then the file.
void ShowDamagedFile(FileServices& s, const DamagedProjectFile& damage, const QString& path);

// Opens a project file the user chose and reads it through `read`, which reads the items of the
// file's text, throws DamagedProjectFile at a damaged one and gives false for a file it refuses
// with a box of its own; the file is read only as far as `read` gets. A file that cannot be opened
// or read shows the file-error box, one larger than kMaxProjectSize (by the file system's count of
// its bytes) or damaged the damaged-file box. False, with DialogCancelled set, unless `read` took
// the file.
bool ReadProjectItems(FileServices& s, const QString& path, const std::function<bool(TextPieces text)>& read);
