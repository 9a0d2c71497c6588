#pragma once
#include <QString>

// The pieces of a path. Both "/" and "\" separate folders; the results are built with "/".

// The folder part, always ending with "/" or ":": the path up to its last ":" or separator; a "/"
// is put in front when that holds neither a leading separator nor a ":", and one is appended
// when it ends with neither. A lone "/" means that no folder was given.
QString GetFolder(const QString& path);
// The text after the last ":" or separator; the path itself when it holds none.
QString GetFileName(const QString& path);
// The path cut before its last ".", then the text after its last separator.
QString GetBaseName(const QString& path);
// From the last "." of the whole path (folders included) to the end, the dot included; empty
// text when there is no ".".
QString GetExtension(const QString& path);

// The path with every "\" turned into "/".
QString WithForwardSlashes(const QString& path);
