#pragma once
#include "base/WrittenForm.h"
#include "files/FileServices.h"

#include <QByteArray>
#include <QString>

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

// The next item of the file; a file that ends before it, or whose last quoted text is not
// closed, is damaged.
class ProjectItemReader
{
public:
    explicit ProjectItemReader(const QByteArray& bytes) : m_reader(WrittenFormReader::FromBytes(bytes)) {}
    WrittenField Next();
    // The next item, which must be the only one on its line: a second one (a decimal comma,
    // "1,5") would shift every later item by one.
    WrittenField NextAlone();
    int Count() const { return m_count; }
    // Throws DamagedProjectFile for the item just read: not of the expected form, or a value
    // outside the range the record can hold there.
    [[noreturn]] void Refuse() const;
    [[noreturn]] void RefuseValue() const;

private:
    WrittenFormReader m_reader;
    int m_count = 0;
    int m_line = 0;
};

// The number at the start of a text item (a version, a number text): leading blanks skipped, read
// as far as it forms a number with "." as the only decimal separator, so a comma ends it; 0 when
// the text starts with none.
double NumberAtStart(const QString& text);

// The file-error box for a damaged file: what is wrong, then the file.
void ShowDamagedFile(FileServices& s, const DamagedProjectFile& damage, const QString& path);
