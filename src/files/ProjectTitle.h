#pragma once
#include <QString>

// How a project's title and the name of its file follow each other: a project saved under the
// name proposed from its title keeps that title whole, and a file opened again gives it back.

// The title as a file name: each character no file name can hold on the systems the program's
// files travel between ("/", "\", ":", "*", "?", double quote, "<", ">", "|" and control
// characters) becomes "_". Every other character, "." included, stays.
QString TitleAsFileName(const QString& title);

// The title a project takes from its file's name (folder and extension in it are ignored): the
// title it already holds when the file is named after that title, else the file's name without
// its last extension.
QString TitleFromFileName(const QString& path, const QString& heldTitle);
// The same for a file's name already cut of its folder and last extension.
QString TitleFromBaseName(const QString& baseName, const QString& heldTitle);
