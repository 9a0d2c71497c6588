#pragma once
#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Whether two texts (a file's bytes, a tool's output) are the same, and if not, the first line
// where they part, with its number and both versions: GoogleTest would print only the first 32
// bytes of each, often alike.
inline testing::AssertionResult SameLines(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    const qsizetype common = std::min(a.size(), e.size());
    qsizetype line = 0;
    while (line < common && a[line] == e[line])
        ++line;
    const auto shown = [line](const QList<QByteArray>& lines) {
        // A line end's carriage return shown as one, not as a return to the start of the line.
        return line < lines.size() ? QByteArray(lines[line]).replace('\r', "\\r").toStdString()
                                   : std::string("(no such line)");
    };
    return testing::AssertionFailure() << "line " << line + 1 << " differs (of " << a.size() << " and " << e.size()
                                       << "):\n  actual:   " << shown(a) << "\n  expected: " << shown(e);
}
