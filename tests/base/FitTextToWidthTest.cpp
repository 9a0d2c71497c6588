#include "base/FitTextToWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every whole character 10 wide, the ellipsis too; a combining mark adds nothing, and a pair of
// surrogates is one character.
double TenAPiece(const QString& text)
{
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate() && text.at(i).category() != QChar::Mark_NonSpacing)
            width += 10;
    return width;
}

} // namespace

// The cut of a name box (no mark) and of a title (the ellipsis), with the measure in the room's
// unit: the longest beginning that fits, whole characters only.
TEST(FitTextToWidth, TheLongestBeginningThatFitsInWholeCharacters)
{
    const QString cafe = QStringLiteral("Cafe\u0301 au lait"); // an e with its acute accent
    const QString clef = QStringLiteral("G \U0001D11E clef");  // a character beyond 16 bits
    struct Case
    {
        QString text;
        double room;
        CutMark mark;
        QString shown;
    };
    const Case cases[] = {
        {"Polar Response", 140, CutMark::EllipsisWithoutBlanks, "Polar Response"}, // fits exactly: whole
        {"Polar Response", 139, CutMark::EllipsisWithoutBlanks, "Polar Respon\u2026"},
        {"Polar Response", 70, CutMark::EllipsisWithoutBlanks, "Polar\u2026"},
        {"Polar Response", 70, CutMark::Ellipsis, "Polar \u2026"},
        {"Polar Response", 10, CutMark::EllipsisWithoutBlanks, "\u2026"},
        {"Polar Response", 9, CutMark::Ellipsis, ""},
        {"Polar Response", 139, CutMark::None, "Polar Respons"},
        {"Polar Response", 60, CutMark::None, "Polar "}, // blanks stay where nothing follows the cut
        {"Polar Response", 9, CutMark::None, ""},
        {"Polar Response", -5, CutMark::None, ""},
        {"", 0, CutMark::Ellipsis, ""},
        {cafe, 40, CutMark::None, QStringLiteral("Cafe\u0301")}, // the accent goes with its letter
        {cafe, 39, CutMark::None, "Caf"},
        {cafe, 40, CutMark::EllipsisWithoutBlanks, "Caf\u2026"},
        {clef, 30, CutMark::None, QStringLiteral("G \U0001D11E")}, // both halves, or neither
        {clef, 29, CutMark::None, "G "},
        {clef, 40, CutMark::Ellipsis, QStringLiteral("G \U0001D11E\u2026")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitTextToWidth(c.text, c.room, TenAPiece, c.mark), c.shown) << qPrintable(c.text) << " in " << c.room;
}

// A name pasted up to a box's limit is measured whole once, and then only in beginnings about as
// long as what shows, a few times: never once for each character cut.
TEST(FitTextToWidth, ALongTextIsMeasuredWholeOnceAndThenOnlyAsFarAsItShows)
{
    const QString name(30000, QLatin1Char('W'));
    for (const CutMark mark : {CutMark::None, CutMark::EllipsisWithoutBlanks}) {
        int measures = 0;
        qsizetype characters = 0;
        const auto counted = [&](const QString& text) {
            ++measures;
            characters += text.size();
            return TenAPiece(text);
        };
        const QString shown = FitTextToWidth(name, 1995, counted, mark);
        EXPECT_EQ(shown.size(), 199); // 199 letters, or 198 and the ellipsis
        EXPECT_LE(measures, 2 * std::ceil(std::log2(shown.size())) + 4);
        EXPECT_LE(characters, name.size() + 16 * shown.size());
    }
}

// Knowing a long text passes its room takes measures of starts twice as long each time, whole
// characters only, and stops at the first that passes; a text that never does is left unmeasured.
TEST(FitTextToWidth, AStartPastTheRoomIsFoundWithoutMeasuringTheWholeText)
{
    QString text(30000, QLatin1Char('a'));
    text[63] = QChar(0xD834); // a pair of surrogates across the first cut
    text[64] = QChar(0xDD1E);
    qsizetype measured = 0;
    const auto width = [&measured](const QString& start) {
        measured += start.size();
        return TenAPiece(start);
    };
    const StartPastRoom past = StartWiderThan(text, 1000, width);
    EXPECT_EQ(past.length, 128);
    EXPECT_EQ(past.width, TenAPiece(text.first(128)));
    EXPECT_EQ(measured, 65 + 128);
    EXPECT_EQ(StartWiderThan(text.first(100), 1000, width).length, 100); // 99 characters: fits
    EXPECT_LT(StartWiderThan(text.first(100), 1000, width).width, 0);
}
