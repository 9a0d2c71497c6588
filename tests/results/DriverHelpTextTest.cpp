/*
 * Checks the help text shown for a row of driver data, first as a plain string built from language
 * texts, then as displayed in a text box. The display tests read the character formats, caret and
 * scroll position back from the QTextBrowser, since the bold heading and the red warning do not
 * appear in its plain text.
 */
#include "results/MostraDescrizioneRiga.h"
#include "support/FakeLanguageTexts.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The character format at a position of the box's text.
QTextCharFormat FormatAt(QTextEdit& box, int position)
{
    // QTextCursor::charFormat describes the character before the cursor, so the cursor goes one
    // past the wanted one: position 0 is read from cursor position 1.
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

bool Bold(QTextEdit& box, int position) { return FormatAt(box, position).fontWeight() >= QFont::Bold; }

// Text with no colour of its own reads as black here, because a default QBrush is black.
QColor Colour(QTextEdit& box, int position) { return FormatAt(box, position).foreground().color(); }

TEST(DriverHelpText, RowsJoinTheirPiecesWithAnEmptyLine)
{
    FakeLanguageTexts texts;
    // The unit in brackets is fixed text in this row, a language text (LS297) in row 11, and
    // absent in row 3.
    EXPECT_EQ(DriverHelpText(texts, 2), "LS222 (ohm)\r\n\r\nLS304");
    EXPECT_EQ(DriverHelpText(texts, 3), "LS232\r\n\r\nLS303\r\n\r\nLS306");
    EXPECT_EQ(DriverHelpText(texts, 11), "LS219 (LS297)\r\n\r\nLS304");
    EXPECT_EQ(DriverHelpText(texts, 10), "LS243 (dB/oct)\r\n\r\nLS302\r\n\r\nLS305");
    EXPECT_EQ(DriverHelpText(texts, 0), "");
    EXPECT_EQ(DriverHelpText(texts, 12), "");
}

TEST(DriverHelpText, FirstLineBoldAndOnlyTheFirstWarningMarked)
{
    FakeLanguageTexts texts;
    // Text 300 supplies the phrase to be marked; it occurs twice in the row's text so that the
    // second can be seen to stay plain.
    texts.texts[300] = "Warning";
    texts.texts[304] = "Basic <b>data</b>. Warning: one. Warning: two.";
    QTextBrowser box;
    box.resize(90, 40); // the marked phrase lies below the first lines
    box.show();
    MostraDescrizioneParametro(&box, texts, 12); // Re: row 2
    const QString shown = box.toPlainText();
    EXPECT_EQ(shown, "LS222 (ohm)\n\nBasic <b>data</b>. Warning: one. Warning: two.") << "plain text, no markup";
    EXPECT_EQ(box.document()->blockCount(), 3);

    const int first = shown.indexOf("Warning");
    const int second = shown.lastIndexOf("Warning");
    EXPECT_TRUE(Bold(box, 0));
    // The heading \"LS222 (ohm)\" fills positions 0 to 10, two line breaks follow, and the body
    // begins at 13.
    EXPECT_TRUE(Bold(box, 10));
    EXPECT_FALSE(Bold(box, 13));
    EXPECT_EQ(Colour(box, 13), QColor(Qt::black));
    EXPECT_TRUE(Bold(box, first));
    EXPECT_TRUE(Bold(box, first + 6));
    EXPECT_EQ(Colour(box, first), QColor(255, 0, 0));
    EXPECT_FALSE(Bold(box, first + 7));
    EXPECT_FALSE(Bold(box, second));
    EXPECT_EQ(Colour(box, second), QColor(Qt::black));
    EXPECT_EQ(box.textCursor().position(), first) << "the caret stays on the marked phrase";
    EXPECT_FALSE(box.textCursor().hasSelection()) << "no selection colour hides its red";
    // Without text to scroll, the value of 0 checked next would prove nothing.
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box.verticalScrollBar()->value(), 0) << "the heading stays in view";
}

TEST(DriverHelpText, OtherRowsAndIndexesAndHiddenBoxes)
{
    FakeLanguageTexts texts;
    QTextBrowser box;
    box.setPlainText("old");
    MostraDescrizioneParametro(&box, texts, 0);
    EXPECT_EQ(box.toPlainText(), "old") << "an index outside the table";
    MostraDescrizioneRiga(&box, texts, 0);
    EXPECT_EQ(box.toPlainText(), "") << "the header row";

    box.setPlainText("old");
    box.hide();
    // Row 2 has a text, so the unchanged box shows that hiding it stopped the write.
    MostraDescrizioneRiga(&box, texts, 2);
    EXPECT_EQ(box.toPlainText(), "old");
}

} // namespace
