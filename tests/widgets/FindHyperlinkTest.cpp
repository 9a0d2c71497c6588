#include "widgets/FindHyperlink.h"

#include <QTextEdit>

#include <gtest/gtest.h>

TEST(FindHyperlink, FindsTheFirstAddressOfTheFirstSchemeUpToABlankOrLineBreak)
{
    struct Case
    {
        const char* text;
        const char* link;
    };
    for (const Case c : {
             Case{"see https://a.example.org first, then http://b.example.org/x here", "http://b.example.org/x"},
             Case{"at the end http://example.org/end", "http://example.org/end"},
             Case{"http://example.org/x\r\nnext line with blanks", "http://example.org/x"},
             Case{"http://example.org/x\nnext line with blanks", "http://example.org/x"},
             Case{"write to mailto://me@example.org", "mailto://me@example.org"},
             Case{"HTTP://EXAMPLE.ORG upper case", ""},
             Case{"no address", ""},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.text);
        const HyperlinkSpan span = FindHyperlinkSpan(QString::fromLatin1(c.text));
        EXPECT_EQ(span.start < 0 ? QString() : QString::fromLatin1(c.text).mid(span.start, span.length),
                  QString::fromLatin1(c.link));
    }
}

TEST(FindHyperlink, MarksOnlyTheAddressAndLeavesTextCaretAndUndoAlone)
{
    QTextEdit box;
    box.setPlainText("notes http://example.org/a more");
    QTextCursor caret = box.textCursor();
    caret.setPosition(3);
    box.setTextCursor(caret);
    EXPECT_EQ(FindHyperlink(box), "http://example.org/a");
    ASSERT_EQ(box.extraSelections().size(), 1);
    const QTextEdit::ExtraSelection mark = box.extraSelections().constFirst();
    EXPECT_EQ(mark.cursor.selectionStart(), 6);
    EXPECT_EQ(mark.cursor.selectedText(), "http://example.org/a");
    EXPECT_TRUE(mark.format.fontUnderline());
    EXPECT_EQ(mark.format.foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(box.textCursor().position(), 3);
    EXPECT_FALSE(box.document()->isUndoAvailable());

    box.setPlainText("no link any more");
    EXPECT_EQ(FindHyperlink(box), QString());
    EXPECT_TRUE(box.extraSelections().isEmpty());
}
