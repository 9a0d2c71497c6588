#pragma once
#include <QByteArray>
#include <QString>

// The 8-bit code page of every text file the program reads or writes: Latin-1 with the
// typographic characters of 0x80-0x9F. Characters outside it are written as "?".
QByteArray ToWindows1252(const QString& text);
QString FromWindows1252(const QByteArray& bytes);
// Every character of the text has a byte in the code page: it is written without loss.
bool FitsWindows1252(const QString& text);
