#include "CountedPieces.h"
#include "base/SettingsFileLines.h"

#include <gtest/gtest.h>

namespace {

// A line whose item is longer than its slot takes gives nothing at once: a file given piece by
// piece is read no further into that line, and the lines after it, found by their line ends alone,
// give their values as ever.
TEST(SettingsFileLines, ALineTooLongForItsSlotGivesNothingAtOnceAndCostsNoOtherLine)
{
    const QByteArray longItem(10'000'000, '7');
    const QByteArray file = "\"3.1.0\"\r\n" + longItem + "\r\n\"x\"\r\n12\r\n";
    CountedPieces<QByteArray> pieces{file, 16 * 1024};
    const SettingsFileLines lines = SettingsFileLines::FromPieces(pieces.Pieces());
    EXPECT_EQ(lines.Item(0, kValueOrText)->text, QStringLiteral("3.1.0"));
    EXPECT_EQ(lines.Item(1, kNumberOnly), std::nullopt);
    EXPECT_EQ(lines.Item(1, kValueOrText), std::nullopt);
    EXPECT_LE(pieces.asked, 2);
    EXPECT_EQ(lines.Item(2, kValueOrText)->text, QStringLiteral("x"));
    EXPECT_EQ(lines.Item(3, kNumberOnly)->number, 12);
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines.WholeLines(), 4);
    // A line that takes any item keeps the long one as it stands.
    EXPECT_EQ(lines.Item(1)->text.size(), longItem.size());
    EXPECT_EQ(SettingsFileLines::FromBytes(file).Item(3, kNumberOnly)->number, 12);
}

} // namespace

namespace {

// A file given in pieces gives the lines the whole file gives, wherever the pieces break it, with
// every kind of line end: CR LF, LF, a lone CR, CR CR LF on every line or on one, a cut last line,
// blanks after the last line end.
TEST(SettingsFileLines, AFileReadInPiecesOfAnySizeGivesTheLinesOfTheWholeFile)
{
    const QByteArray files[] = {
        "#TRUE#\r\n12\r\n\r\n\"x\"\r\n", "#TRUE#\n12\n\n\"x\"\n",
        "#TRUE#\r12\r\n\"x\"\r",         "#TRUE#\r\r\n12\r\r\n\r\r\n\"x\"\r\r\n",
        "#TRUE#\r\n12\r\r\n\"x\"\r\n",   "#TRUE#\r\n12\r\n\"cut",
        "#TRUE#\r\n12\r\n \t\x1a",       "",
    };
    for (const QByteArray& file : files) {
        const SettingsFileLines whole = SettingsFileLines::FromBytes(file);
        for (qsizetype piece : {1, 2, 3, 7}) {
            SCOPED_TRACE(file.toStdString() + " in pieces of " + std::to_string(piece));
            CountedPieces<QByteArray> pieces{file, piece};
            const SettingsFileLines inPieces = SettingsFileLines::FromPieces(pieces.Pieces());
            // Asked line by line first, as a reader asks, and counted last.
            for (int line = 0; line < 6; ++line) {
                const std::optional<WrittenField> expected = whole.Item(line, kValueOrText);
                const std::optional<WrittenField> got = inPieces.Item(line, kValueOrText);
                ASSERT_EQ(got.has_value(), expected.has_value()) << line;
                if (got)
                    EXPECT_EQ(got->text, expected->text) << line;
                EXPECT_EQ(inPieces.Text(line), whole.Text(line)) << line;
                EXPECT_EQ(inPieces.HoldsSomething(line), whole.HoldsSomething(line)) << line;
            }
            EXPECT_EQ(inPieces.Count(), whole.Count());
            EXPECT_EQ(inPieces.WholeLines(), whole.WholeLines());
        }
    }
    EXPECT_EQ(SettingsFileLines::FromBytes(files[3]).Count(), 4);
    EXPECT_EQ(SettingsFileLines::FromBytes(files[4]).Count(), 4);
    EXPECT_EQ(SettingsFileLines::FromBytes(files[5]).WholeLines(), 2);
}

} // namespace
