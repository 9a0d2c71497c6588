#pragma once
#include "base/FileErrorHandler.h"

#include <QByteArray>
#include <QString>

// Writes the bytes to a temporary file beside the target and renames it over the target, so a
// failure never leaves half a file; a link is followed to the file it names. A save killed at its
// rename leaves its temporary behind: a later save of the same target removes it. On failure
// tells onFileError (when set) and returns false.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, const FileErrorHandler& onFileError);
