#pragma once
#include <QByteArray>
#include <QList>

// The items of a saved project file that hold a value that is not finite (a number, or a QMT number
// text, reading NAN or INF), counted from 1 as the file's layout counts them. In the complete
// format the compensation values of the ways are left out: the program stores them as computed.
QList<int> NonFiniteItems(const QByteArray& bytes, bool completeFormat);
