#pragma once
#include <QString>

#include <functional>

// What a settings or placement routine does when it cannot open its file: the main window shows
// the file-error box (the error text, then "File: " and the path); a test records the call.
using FileErrorHandler = std::function<void(const QString& errorText, const QString& path)>;
