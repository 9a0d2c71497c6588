#include "CountedPieces.h"
#include "base/Windows1252.h"
#include "base/WrittenForm.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EncodesAccentsSymbolsAndTheEuro)
{
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("è°µ€")), QByteArray("\xE8\xB0\xB5\x80"));
    EXPECT_EQ(FromWindows1252(QByteArray("\xE8\xB0\xB5\x80\x96")), QString::fromUtf8("è°µ€–"));
    EXPECT_EQ(ToWindows1252(QString::fromUtf8("日")), QByteArray("?"));
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every.append(static_cast<char>(b));
    EXPECT_EQ(ToWindows1252(FromWindows1252(every)), every);
}

TEST(WrittenForm, EveryValueKindRoundTrips)
{
    const Variant values[] = {
        Variant(),
        Variant::Null(),
        Variant::Text(""),
        Variant::Text("Woofer 8\""),
        Variant::Integer16(-32768),
        Variant::Integer32(999999),
        Variant::Single(0.1f),
        Variant::Single(-1.234567e-9f),
        Variant::Double(0.7),
        Variant::Double(1.0 / 3.0),
        Variant::Boolean(true),
        Variant::Boolean(false),
        Variant::Date(QDateTime(QDate(2026, 12, 14), QTime(0, 0))),
        Variant::Date(QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))),
    };
    WrittenFormWriter writer;
    for (const Variant& v : values)
        writer.Line(WrittenValue(v));
    WrittenFormReader reader = WrittenFormReader::FromBytes(writer.ToBytes());
    for (const Variant& v : values) {
        const WrittenField f = reader.Next();
        switch (v.kind()) {
        case Variant::Kind::Single:
            EXPECT_EQ(static_cast<float>(f.number), v.AsSingle());
            break;
        case Variant::Kind::Double:
            EXPECT_EQ(f.number, v.AsDouble());
            break;
        case Variant::Kind::Text: // a double quote cannot be stored: it becomes an apostrophe
            EXPECT_EQ(f.ToVariant(), Variant::Text(QString(v.AsText()).replace('"', '\'')));
            break;
        default:
            EXPECT_EQ(f.ToVariant(), v) << f.text.toStdString();
        }
    }
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.PastEnd());
    reader.Next();
    EXPECT_TRUE(reader.PastEnd());
}

TEST(WrittenForm, QuotedTextKeepsCommasAndLineBreaks)
{
    WrittenFormWriter writer;
    writer.Item(WrittenText("uno, due\r\ntre"));
    writer.Item(WrittenInteger(5));
    writer.EndLine();
    EXPECT_EQ(writer.Text(), QString("\"uno, due\r\ntre\",5\r\n"));
    WrittenFormReader reader(writer.Text());
    EXPECT_EQ(reader.Next().text, QString("uno, due\r\ntre"));
    const WrittenField five = reader.Next();
    EXPECT_EQ(five.kind, WrittenField::Kind::Number);
    EXPECT_EQ(five.number, 5);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(WrittenForm, NumbersUseAPointWhateverTheLocale)
{
    const LocaleScope italian(LocaleScope::Italian());
    EXPECT_EQ(WrittenSingle(0.7f), QString("0.7"));
    EXPECT_EQ(WrittenDouble(1234.5), QString("1234.5"));
    EXPECT_EQ(WrittenSingle(15000000.0f), QString("1.5E+07"));
    EXPECT_EQ(WrittenSingle(12345678.0f), QString("12345678")); // 7 digits would not read back
    EXPECT_EQ(WrittenSingle(0.00001f), QString("1E-05"));
    EXPECT_EQ(WrittenValue(Variant::Double(-2.5)), QString("-2.5"));
    WrittenFormReader reader(" 0.7 ,  -3\r\n");
    EXPECT_EQ(reader.Next().number, 0.7);
    EXPECT_EQ(reader.Next().number, -3);
}

TEST(WrittenForm, ReadsSeparatorsBlanksAndUnsetItems)
{
    WrittenFormReader reader("1,,\"a\"  junk,#true#,#NULL#\nabc\r\n\r\n7");
    const WrittenField::Kind expected[] = {
        WrittenField::Kind::Number, WrittenField::Kind::Empty, WrittenField::Kind::Text,  WrittenField::Kind::Boolean,
        WrittenField::Kind::Null,   WrittenField::Kind::Other, WrittenField::Kind::Empty, WrittenField::Kind::Number,
    };
    for (WrittenField::Kind k : expected)
        EXPECT_EQ(reader.Next().kind, k);
    EXPECT_TRUE(reader.AtEnd());
}

// Each item's line as an editor counts it: a text's own line breaks count, CR LF is one line end
// and a lone CR or LF one each, and a second item on a line stands on that line.
TEST(WrittenForm, TellsTheLineEachItemBeganOn)
{
    WrittenFormReader reader("1,2\r\n\"a\r\nb\r\nc\"\r\n\r\n3\n4\r5\r\n");
    const int lines[] = {1, 1, 2, 5, 6, 7, 8, 9};
    for (int line : lines) {
        reader.Next();
        EXPECT_EQ(reader.Line(), line);
    }
    EXPECT_TRUE(reader.PastEnd());
}

TEST(WrittenForm, UnclosedQuoteIsMalformed)
{
    WrittenFormReader reader("\"never closed, at all");
    EXPECT_EQ(reader.Next().text, QString("never closed, at all"));
    EXPECT_TRUE(reader.Malformed());
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace

// The widest number the program writes reads back; an item longer than any number's written form
// is no number, and is refused before it reaches the conversion, however long it is.
TEST(WrittenForm, AnItemLongerThanAnyWrittenNumberIsNoNumberAndIsNotConverted)
{
    // A double's 17 significant digits, its sign, point and exponent.
    const QString widest = QStringLiteral("-1.2345678901234567E-300");
    ASSERT_EQ(widest.size(), kLongestWrittenNumber);
    EXPECT_EQ(WrittenNumberValue(widest), -1.2345678901234567E-300);
    EXPECT_EQ(WrittenNumberValue(QStringLiteral("  -9223372036854775808\t")), -9223372036854775808.0);
    const qsizetype before = LongestNumberItemConverted();
    EXPECT_LE(before, kLongestWrittenNumber);
    for (const QString& item : {QString(kLongestWrittenNumber + 1, u'7'), QStringLiteral("0.") + QString(40, u'0'),
                                QString(5'000'000, u'9')}) {
        EXPECT_EQ(WrittenNumberValue(item), std::nullopt) << item.size();
        WrittenFormReader reader(item + QStringLiteral("\r\n5"));
        EXPECT_EQ(reader.Next().kind, WrittenField::Kind::Other) << item.size();
        EXPECT_EQ(reader.Next().number, 5);
    }
    EXPECT_EQ(LongestNumberItemConverted(), before);
}

// A reader that takes its text as it comes stops at an item the moment it grows past what its slot
// can take, without asking for the rest of it; an item its slot takes is read whole, however long,
// and the reading goes on after it.
TEST(WrittenForm, AnItemLongerThanItsSlotTakesIsRefusedAtThePieceThatShowsIt)
{
    const QString million(1'000'000, u'7');
    const QString blanks(5000, u' ');
    struct Case
    {
        const char* what;
        QString item;
        SlotItems slot;
        bool overLong;
    };
    const Case cases[] = {
        {"digits in a number's slot", million, kNumberOnly, true},
        {"quoted digits in a number's slot", u'"' + million + u'"', kNumberOnly, true},
        {"digits in a slot of a value or a text", million, kValueOrText, true},
        {"a word after blanks in a number's slot", blanks + QString(kLongestWrittenNumber + 1, u'x'), kNumberOnly,
         true},
        {"a number between blanks inside quotes", u'"' + blanks + u'5' + blanks + u'"', kNumberOnly, false},
        {"the widest number", QStringLiteral("-1.2345678901234567E-300"), kNumberOnly, false},
        {"a long text in a slot of a value or a text", u'"' + million + u'"', kValueOrText, false},
        {"digits where any item goes", million, kAnyItem, false},
        {"a text past its slot's limit", u'"' + million + u'"', TextUpTo(1000), true},
        {"an unquoted text past its slot's limit", million, TextUpTo(1000), true},
        {"a text at its slot's limit", u'"' + QString(1000, u' ') + u'"', TextUpTo(1000), false},
        {"an unquoted text at its slot's limit", QString(1000, u'x'), TextUpTo(1000), false},
        {"a text in a code's slot", QStringLiteral("\"+\""), kCode, false},
        {"a text past a code's limit", u'"' + QString(kLongestWrittenNumber + 1, u'+') + u'"', kCode, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountedPieces<QString> text{c.item + QStringLiteral("\r\n5")};
        WrittenFormReader reader(text.Pieces());
        const WrittenField field = reader.Next(c.slot);
        EXPECT_EQ(reader.OverLong(), c.overLong);
        if (c.overLong) {
            EXPECT_EQ(field.kind, WrittenField::Kind::Other);
            EXPECT_LE(text.asked, 2);
            continue;
        }
        EXPECT_EQ(field.text.size(), c.item.size() - (c.item.startsWith(u'"') ? 2 : 0));
        EXPECT_EQ(reader.Line(), 1);
        EXPECT_EQ(reader.Next(c.slot).number, 5);
        EXPECT_EQ(reader.Line(), 2);
    }
    EXPECT_LE(LongestNumberItemConverted(), kLongestWrittenNumber);
}

// A text given in pieces reads item for item as the whole text does, wherever the pieces break it:
// inside a CR LF, a quoted text over several lines, an item, the blanks before one.
TEST(WrittenForm, ATextReadInPiecesOfAnySizeGivesTheItemsOfTheWholeText)
{
    const QString text = QStringLiteral("\"2.0\"\r\n-1\r\n 0.5 ,#TRUE#\r\"two\r\nlines\"  \n#2026-12-14#\r\n\r\n"
                                        "\"after\" x,#NULL#,\t-1.5E-07\r\n\x1a\"never closed\r\n");
    for (qsizetype piece : {1, 2, 3, 5, 8, 64}) {
        SCOPED_TRACE(piece);
        WrittenFormReader whole(text);
        CountedPieces<QString> pieces{text, piece};
        WrittenFormReader inPieces(pieces.Pieces());
        for (int item = 0; item < 20 && !whole.PastEnd(); ++item) {
            const WrittenField expected = whole.Next();
            const WrittenField got = inPieces.Next();
            EXPECT_EQ(got.kind, expected.kind) << item;
            EXPECT_EQ(got.text, expected.text) << item;
            EXPECT_EQ(got.number, expected.number) << item;
            EXPECT_EQ(inPieces.Line(), whole.Line()) << item;
            EXPECT_EQ(inPieces.EndedByComma(), whole.EndedByComma()) << item;
            EXPECT_EQ(inPieces.MoreAfterText(), whole.MoreAfterText()) << item;
            EXPECT_EQ(inPieces.Malformed(), whole.Malformed()) << item;
            EXPECT_EQ(inPieces.PastEnd(), whole.PastEnd()) << item;
        }
        EXPECT_TRUE(whole.PastEnd());
    }
}
