#pragma once
#include "files/FileChooser.h"
#include "files/FileServices.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QFile;
class Variant;

// How OpenFile opens a file.
enum FileMode : int16_t {
    FileReadText = 0,  // read text; the file must exist
    FileWriteText = 1, // write text; created, or emptied when it exists
    FileBinary = 2,    // read and write bytes; created when missing, never emptied
};

// The file-error box: the normal pointer again, a beep, and a critical box with the description,
// then (when a path is given) a carriage return, "File: " and the path.
void ShowFileError(FileServices& s, const QString& description, const QString& path);

// A file that is neither hidden nor a system file (with isFolder also a folder) answers to the
// path; "*" and "?" in the last piece ask whether anything matches. Blank paths are False.
bool FileExists(const QString& path, bool isFolder);
// A file the user named or chose, wherever it lies: a hidden one too, since on this system a name
// that starts with a dot is all that hides a file. Blank paths and folders are False.
bool NamedFileExists(const QString& path);

// Opens `file` on path; on failure shows the file-error box with the system's description and
// returns false, the file closed.
bool OpenFile(FileServices& s, const QString& path, QFile& file, int16_t mode);

// Replaces the file by `bytes` through a file beside it, all or nothing, so a failed write leaves
// the previous file as it was; the file-error box and false on any failure.
bool WriteWholeFile(FileServices& s, const QString& path, const QByteArray& bytes);

// The open (mode 0) or save (mode 1) dialog with the program's titles. Clears DialogCancelled,
// writes the chosen path back into fileName and returns it. Saving over an existing file asks
// first. Cancel, an empty choice or a No set DialogCancelled and return empty text.
QString FileDialog(FileServices& s, FileChooser& chooser, const QString& initialFolder, QString& fileName, int16_t mode,
                   const QString& filter, const QString& defaultExtension);

// Copies every file of source that is neither hidden nor a system file into target, replacing
// files of the same name; sub-folders are left. False at the first failure. When given, copied
// receives the path of every source file that was copied.
bool CopyFolderFiles(const QString& sourceFolder, const QString& targetFolder, QStringList* copied = nullptr);

// Reads a value as a date and time by the regional settings (the default QLocale); a text is
// trimmed in the caller's value first. A value that is not a date gives the current date and time.
QDateTime ParseDate(Variant& value);
// Whether ParseDate reads the text, trimmed, as a date rather than falling back to now.
bool IsDate(const QString& text);
// A date in the system's short date form, without its time of day.
QString ShortDate(const QDate& date);
// A stored date (a date value, or a text that reads as one) as ShortDate; any other text as it
// stands.
QString ShortDateText(const Variant& value);
