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
