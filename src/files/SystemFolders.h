#pragma once
#include <QString>

#include <functional>

// The user's special folders, by the identifiers the program has always used.
constexpr int CSIDL_PERSONAL = 5; // documents
constexpr int CSIDL_APPDATA = 26; // application data

// A lookup of a special folder by identifier; empty text when the system cannot give it.
using SpecialFolderLookup = std::function<QString(int identifier)>;

// The platform's folder for the identifier (application data: the generic data location, such as
// ~/.local/share; documents: the documents location), without a trailing separator; empty text
// for any other identifier or when the platform has none.
QString GetSpecialFolder(int identifier);

// Removes one trailing "/" or "\" (a root such as "/" or "C:\" then loses its separator too).
QString WithoutTrailingSeparator(QString path);
