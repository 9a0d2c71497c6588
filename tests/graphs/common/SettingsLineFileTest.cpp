/*
 * Checks the settings format that holds one value per line, with no names or type marks. Writer
 * and reader must therefore go through the values in the same order, each line read as the type it
 * was written in. A failed read still uses up its line, which keeps the later values in step,
 * while Ok() records that something went wrong. The bytes are compared exactly, so the files do
 * not depend on the locale.
 */
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/SettingsLineWriter.h"
#include "support/FileBytes.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

SettingsLineWriter OneOfEach()
{
    SettingsLineWriter writer;
    writer.Boolean(false);
    writer.Integer(-1);
    writer.Single(2.5f);
    writer.Single(-24);
    writer.Text(QString::fromUtf8("Ré \"x\" 5€"));
    writer.Reserved(2);
    writer.Boolean(true);
    return writer;
}

} // namespace

TEST(SettingsLineFile, WritesOneValueALineInTheWrittenFormWhateverTheLocale)
{
    // Double quotes inside a text become apostrophes, since the quote marks its end. Letters take
    // one byte each in the Windows code page: é is E9 and € is 80. The two reserved lines are
    // empty, which brings the seven calls to eight lines.
    const QByteArray expected = QByteArray("#FALSE#\r\n-1\r\n2.5\r\n-24\r\n\"R\xE9 'x' 5\x80\"\r\n\r\n\r\n#TRUE#\r\n");
    EXPECT_EQ(OneOfEach().ToBytes(), expected);
    EXPECT_EQ(OneOfEach().LineCount(), 8);

    // Italian writes 2.5 with a comma, so a number formatted through the locale would change the
    // bytes.
    const LocaleScope italian(LocaleScope::Italian());
    EXPECT_EQ(OneOfEach().ToBytes(), expected) << "under a comma locale";
}

TEST(SettingsLineFile, ReadsBackEachTypeAndSkipsAnyValueOnReservedLines)
{
    // The two lines to be skipped hold an unclosed text and a decimal comma, so Skip must pass
    // over them without parsing. 40000 lies beyond the 32767 of an Integer16 and needs Integer32.
    SettingsLineReader reader(QByteArray("#TRUE#\r\n-1\r\n2.5\r\n\"a, b\"\r\n\"x\r\n0,5\r\n40000\r\n0\r\n"));
    EXPECT_EQ(reader.Boolean(), true);
    EXPECT_EQ(reader.Integer16(), -1);
    EXPECT_EQ(reader.Single(), 2.5f);
    EXPECT_EQ(reader.Text(), "a, b");
    reader.Skip(2);
    EXPECT_EQ(reader.Integer32(), 40000);
    EXPECT_EQ(reader.Boolean(), false) << "a switch's line takes a number";
    EXPECT_TRUE(reader.Ok());
}

// A line that cannot be read as its type gives nothing, and the reader is no longer Ok; the next
// line still gives the next value, whatever the damaged line held (a decimal comma, "0,5", is
// not two values).
TEST(SettingsLineFile, ALineOfTheWrongTypeGivesNothingAndTheNextLineItsValue)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool nextRead;
    };
    const Case cases[] = {
        {"a text for a number", "\"abc\"\r\n1\r\n", true},   {"a word for a number", "abc\r\n1\r\n", true},
        {"an Integer out of range", "40000\r\n1\r\n", true}, {"not a finite number", "NAN\r\n1\r\n", true},
        {"a decimal comma", "0,5\r\n1\r\n", true},           {"a text and more", "\"a\"x\r\n1\r\n", true},
        {"an unclosed text", "\"abc\r\n1\r\n", true},        {"an empty line", "\r\n1\r\n", true},
        {"a line ended by a lone CR", "\"abc\r1\r\n", true}, {"too few lines", "", false},
    };
    for (const Case& c : cases) {
        SettingsLineReader reader(c.bytes);
        EXPECT_EQ(reader.Integer16(), std::nullopt) << c.name;
        EXPECT_EQ(reader.Integer16(), c.nextRead ? std::optional<std::int16_t>(1) : std::nullopt) << c.name;
        // The good second read does not bring Ok back: one failure marks the whole reading.
        EXPECT_FALSE(reader.Ok()) << c.name;
    }
    // A file that ends inside a line (no line end after it) was cut there: "12" may be the start
    // of 1234.
    SettingsLineReader cut(QByteArray("1\r\n12"));
    EXPECT_EQ(cut.Integer16(), 1);
    // The unfinished last line is refused although "12" alone would parse as a number.
    EXPECT_EQ(cut.Integer16(), std::nullopt);
    EXPECT_FALSE(cut.Ok());
}

TEST(SettingsLineFile, FromFileReadsARegularFileAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.prs");
    ASSERT_TRUE(WriteFileBytes(path, OneOfEach().ToBytes()));
    EXPECT_FALSE(SettingsLineReader::FromFile(dir.filePath("missing/graph.prs")).has_value());
    // A folder exists but has no lines to read, so existence alone is not enough for a reader.
    EXPECT_FALSE(SettingsLineReader::FromFile(dir.path()).has_value()) << "a folder";
    std::optional<SettingsLineReader> reader = SettingsLineReader::FromFile(path);
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->Boolean(), false);
}
