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

// What the written form's reader found around an item.
struct ItemSurroundings
{
    int line = 0; // where the item began, counted from 1
    bool overLong = false;
    bool pastEnd = false; // a read after the file's end, or a quoted text never closed
    bool endedByComma = false;
    bool endedByLineEnd = false;
    bool moreAfterText = false;
};

// One item of a file as the written form's reader gave it.
struct ItemRead : ItemSurroundings
{
    WrittenField field;
};

// Where a project file's items come from, one after another.
class ProjectItemSource
{
public:
    virtual ~ProjectItemSource() = default;
    // The next item; it stands until the next call.
    virtual const ItemRead& Next(SlotItems slot) = 0;
    // After the last item: the line of the first thing but empty lines that follows it, 0 for
    // none (WrittenFormReader::NextLineHoldingSomething).
    virtual int NextLineHoldingSomething() = 0;
};

// The next item of `reader`, with what it found around it.
ItemRead NextItemRead(WrittenFormReader& reader, SlotItems slot);

// The items of a file's text, as the written form reads them: the text comes as the reader gets to
// it (FilePieces::Text, where a UTF-8 byte-order mark, which an editor may put before a file edited
// by hand, marks the rest as UTF-8).
class WrittenProjectItems final : public ProjectItemSource
{
public:
    explicit WrittenProjectItems(WrittenFormReader reader) : m_reader(std::move(reader)) {}
    const ItemRead& Next(SlotItems slot) override
    {
        m_item = NextItemRead(m_reader, slot);
        return m_item;
    }
    int NextLineHoldingSomething() override { return m_reader.NextLineHoldingSomething(); }

private:
    WrittenFormReader m_reader;
    ItemRead m_item;
};

// The items of a project file, line by line: each line holds exactly the items its format writes
// there. A file that ends before an item, or whose last quoted text is not closed, is damaged, and
// so is a line with another count of items: a decimal comma ("6,1") or a second item would
// otherwise shift every later item onto its neighbour. So is a file that goes on after its last
// item, or ends inside it (see End). An item longer than its slot can take (`slot`, see
// SlotItems) is refused as one of another form the moment it grows past that, however much of it
// follows.
class ProjectItemReader
{
public:
    // `itemsBefore`: the items of the file already read, when this reader goes on after them.
    explicit ProjectItemReader(ProjectItemSource& items, int itemsBefore = 0) : m_items(items), m_count(itemsBefore) {}
    // The next item, alone on its line.
    WrittenField NextAlone(SlotItems slot);
    // The next item, followed by another on its line.
    WrittenField NextBeforeComma(SlotItems slot);
    int Count() const { return m_count; }
    // The file ends with the last item read: its line end follows it (CR LF, LF or a lone CR, as
    // after any item), and then only empty lines. Otherwise throws DamagedProjectFile: a last item
    // without its line end may be cut short (the file ends before it does), and anything on a
    // later line is a line moved down or added, which would mean every value from the moved one on
    // was read from its neighbour's line.
    void End();
    // Throws DamagedProjectFile for the item just read: not of the expected form, or a value
    // outside the range the record can hold there.
    [[noreturn]] void Refuse() const;
    [[noreturn]] void RefuseValue() const;

private:
    WrittenField Next(SlotItems slot);
    ProjectItemSource& m_items;
    ItemSurroundings m_last;
    int m_count;
};

// The number a text item holds whole (a version, a number text): blanks around it skipped, "." the
// only decimal separator; 0 for a text of blanks alone. Nothing for any other text, a number cut at
// a comma ("88,1") or short of its end ("1.5E+") among them.
std::optional<double> NumberOfText(const QString& text);

// The file-error box for a damaged file: what is wrong, then the file.
void ShowDamagedFile(FileServices& s, const DamagedProjectFile& damage, const QString& path);

// Opens a project file the user chose and reads it through `read`, which reads its items, throws
// DamagedProjectFile at a damaged one and gives false for a file it refuses with a box of its own;
// the file is read only as far as `read` gets, and past the last item only when `read` took the
// file, to see that it ends there (ProjectItemReader::End). A file that cannot be opened or read
// shows the file-error box, one larger than kMaxProjectSize (by the file system's count of its
// bytes) or damaged the damaged-file box. False, with DialogCancelled set, unless `read` took the
// file.
using ProjectItemsRead = std::function<bool(ProjectItemReader& items)>;
bool ReadProjectItems(FileServices& s, const QString& path, const ProjectItemsRead& read);
// The same over items already read from a file, or from bytes in memory; `path` names the file in
// the boxes.
// `itemsBefore` counts the items of the file that `items` begins after.
bool ReadProjectItems(FileServices& s, ProjectItemSource& items, const QString& path, const ProjectItemsRead& read,
                      int itemsBefore = 0);
