#pragma once
#include "base/FileErrorHandler.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failure never leaves half a file; a link is followed to the file it names. The temporary is
// named after the target, ".tarvo-save-" and six random letters or digits, and the save holds a
// lock on it until its rename is done. A save killed before its rename leaves its temporary behind,
// with no lock on it: the next save of the same target removes it. Where the target (through its
// links) is something other than a regular file - a folder, a named pipe, a device - or a
// write-protected file or folder (no write permission for this user, or none at all), nothing is
// written. On failure tells onFileError (when set) and returns false.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError);

// Removes what saves killed before their rename left in the folder: the temporaries, of any
// target, that no running save holds. The user's files, however they are named, stay.
void RemoveAbandonedSaves(const QString& folder);

// A fault hook for tests: when set, a save calls it with its temporary's path once every byte is
// written, before the rename. A test ends the process there to leave what a save killed at that
// moment leaves. Empty (the program's own use): nothing is called.
void SetBeforeRenameHook(std::function<void(const QString& temporary)> hook);

// A fault hook for tests: when set, a save asks it, with its target's path, once the temporary
// holds every byte, for the system's error number that the writing met (0: none). A number fails
// the save there as a disk that fills up fails it: the temporary goes, the target stays as it was,
// and onFileError is told the system's description. Empty (the program's own use): nothing is asked.
void SetWriteFaultHook(std::function<int(const QString& target)> hook);
