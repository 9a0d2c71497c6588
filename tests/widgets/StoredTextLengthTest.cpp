#include "widgets/StoredTextLength.h"

#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The text as the program stores it: line breaks as CR LF.
QString Stored(const QTextEdit& box) { return box.toPlainText().replace(u'\n', QStringLiteral("\r\n")); }

// Inserts at the end, as a typing or a paste does.
void Insert(QTextEdit& box, const QString& text)
{
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// What a typing or a paste adds is held to the limit as stored, a line break counting two; a text
// the box held before the limit was set stays whole, and takes nothing more.
TEST(StoredTextLength, WhatIsAddedPastTheStoredLimitIsLeftOut)
{
    struct Case
    {
        const char* what;
        QString before;
        QString added;
        QString stored;
    };
    const Case cases[] = {
        {"a paste within the limit", "abc", "defg", "abcdefg"},
        {"a paste past it", "abc", "defghijklmn", "abcdefghij"},
        {"line breaks count two", "ab", "c\nd\ne\nfgh", "abc\r\nd\r\ne"},
        {"a typing at the limit", "abcdefghij", "k", "abcdefghij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextEdit box;
        HoldStoredTextLength(box, 10);
        Insert(box, c.before);
        Insert(box, c.added);
        EXPECT_EQ(Stored(box), c.stored);
        EXPECT_LE(Stored(box).size(), 10);
    }
    QTextEdit loaded;
    loaded.setPlainText(QStringLiteral("a text longer than ten"));
    HoldStoredTextLength(loaded, 10);
    Insert(loaded, QStringLiteral("!"));
    EXPECT_EQ(loaded.toPlainText(), QStringLiteral("a text longer than ten"));
}

} // namespace
