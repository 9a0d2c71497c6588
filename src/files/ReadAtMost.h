#pragma once
#include "files/ProjectItems.h"

#include <QByteArray>
#include <QFile>

#include <optional>

// The whole of an open file when it holds at most `limit` bytes; nothing when it holds more or
// cannot be read. The program's own files are small: a larger one is not one of them, and is
// never read into memory whole.
std::optional<QByteArray> ReadAtMost(QFile& file, qint64 limit = kMaxProjectSize);
