#pragma once
#include "base/Variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The one written form of values shared by the program's text files (settings, project files,
// language files, the table of installed programs, reports): a text between double quotes with no
// escape (commas and line breaks inside belong to it), numbers with "." whatever the locale,
// #TRUE#/#FALSE#, #NULL#, dates as #yyyy-mm-dd[ hh:mm:ss]#, an unset value as nothing; items
// separated by "," or line ends; lines end in CR LF; the bytes are Windows-1252.

struct WrittenField
{
    enum class Kind {
        Empty,   // nothing between two separators
        Null,    // #NULL#
        Text,    // a quoted text
        Number,  // an unquoted number
        Boolean, // #TRUE# or #FALSE#
        Date,    // #yyyy-mm-dd# or #yyyy-mm-dd hh:mm:ss#
        Other,   // an unquoted item that is none of the above
    };
    Kind kind = Kind::Empty;
    QString text;      // the text of a quoted item, or the item as written
    double number = 0; // the value of a Number
    bool boolean = false;
    QDateTime date;

    // The value with the kind the item was written in. A whole number becomes a 16-bit integer
    // when it fits, else a 32-bit one when it fits, else a double; other numbers are doubles;
    // an Other item becomes its text.
    Variant ToVariant() const;
};

// The longest item a number of the written form can take: a double's 17 significant digits with
// its sign, point and exponent ("-1.2345678901234567E-308", 24 characters); a whole number of 64
// bits takes 20. No slot of any file takes a longer number, so a longer item is refused without
// being converted: the conversion would take seconds over an item of millions of digits.
constexpr qsizetype kLongestWrittenNumber = 24;
// The one rule of that limit: an item of `trimmedLength` characters (blanks around it left out)
// is longer than any number's written form.
constexpr bool LongerThanAnyNumber(qsizetype trimmedLength) { return trimmedLength > kLongestWrittenNumber; }

// What a slot of a file takes, as far as the length of its item goes. `plainValue`: an unquoted
// item only as a value of the written form (a number, #TRUE#/#FALSE#, #NULL#, a date, nothing),
// none of which is longer than a number's written form. `quotedNumber`: a quoted item only as a
// number text. `longestText`: the longest item read as a text (a quoted one, and an unquoted one
// where the slot takes more than a value), by the text's use (base/TextLimits.h); a slot without
// one takes a text as long as its file.
struct SlotItems
{
    bool plainValue = false;
    bool quotedNumber = false;
    qsizetype longestText = -1;

    constexpr bool LimitsText() const { return longestText >= 0; }
};
constexpr SlotItems kAnyItem{};
constexpr SlotItems kValueOrText{true, false};
constexpr SlotItems kNumberOnly{true, true};
// A value of the written form, or a quoted text of at most `longest` characters.
constexpr SlotItems ValueOrTextUpTo(qsizetype longest) { return {true, false, longest}; }
// Any one item, read as a text of at most `longest` characters.
constexpr SlotItems TextUpTo(qsizetype longest) { return {false, false, longest}; }
// A code the program writes as a character or two and reads only by comparing it (a polarity, a
// kind letter, a switch, a pad): any item no longer than a value of the written form.
constexpr SlotItems kCode = TextUpTo(kLongestWrittenNumber);

// Text handed to a reader piece by piece: each call appends the next piece, false when none is
// left.
using TextPieces = std::function<bool(QString& appendTo)>;

// The number an unquoted item holds ("." as the decimal separator), blanks around it ignored; a
// group separator ("1,000") only where `groupSeparators` allows it. Nothing when it holds no
// number or is longer than kLongestWrittenNumber. Every reader of numbers in files converts here.
std::optional<double> WrittenNumberValue(QStringView item, bool groupSeparators = false);
// The longest item WrittenNumberValue has handed to the conversion in this run.
qsizetype LongestNumberItemConverted();

class WrittenFormReader
{
public:
    explicit WrittenFormReader(QString text) : m_text(std::move(text)) {}
    // Reads the text as it comes: a reader that stops early (a damaged item) never asks for the
    // rest.
    explicit WrittenFormReader(TextPieces pieces) : m_pieces(std::move(pieces)) {}
    static WrittenFormReader FromBytes(const QByteArray& bytes);

    // No item is left: only blanks remain, or nothing.
    bool AtEnd();
    // The next item, whatever kind; past the end an Empty item, and PastEnd() becomes true. An
    // item longer than its slot can take (`slot`) is read no further than that: an Other item
    // holding nothing, OverLong() becomes true and the reader reads nothing more.
    WrittenField Next(SlotItems slot = kAnyItem);
    bool OverLong() const { return m_overLong; }
    // A read was attempted after the end, or a quoted text was not closed.
    bool PastEnd() const { return m_pastEnd; }
    bool Malformed() const { return m_malformed; }
    // The last item was ended by a comma: another item follows on its line.
    bool EndedByComma() const { return m_endedByComma; }
    // The last item was ended by a line end (CR LF, LF or a lone CR), not by the end of the text.
    bool EndedByLineEnd() const { return m_endedByLineEnd; }
    // The line, counted from 1, of the first character after the last item that is not a blank,
    // a line end or the old end-of-file mark; 0 when only empty lines follow. Reads on to it.
    int NextLineHoldingSomething();
    // The last item was a quoted text with more than blanks between its closing quote and the
    // separator (that rest is not read).
    bool MoreAfterText() const { return m_moreAfterText; }
    // The line, counted from 1, on which the last item began.
    int Line() const { return m_itemLine; }

private:
    // The text holds a character at `index`: asks for pieces until it does or none is left.
    bool Has(qsizetype index) { return index < m_text.size() || HasAfterMore(index); }
    bool HasAfterMore(qsizetype index);
    void SkipBlanks();
    void SkipSeparator();
    // Moves to `to`, counting the line ends passed.
    void AdvanceTo(qsizetype to);
    // Where the quoted text that opens at m_pos closes; -1 when it never does, or when it has grown
    // longer than the slot takes before it does (m_overLong).
    qsizetype ClosingQuote(SlotItems slot);
    // Where the unquoted item at m_pos ends; -1 when it has grown longer than the slot takes first
    // (m_overLong).
    qsizetype PlainItemEnd(SlotItems slot);
    QString m_text;
    TextPieces m_pieces;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_itemLine = 1;
    bool m_pastEnd = false;
    bool m_malformed = false;
    bool m_endedByComma = false;
    bool m_endedByLineEnd = false;
    bool m_moreAfterText = false;
    bool m_overLong = false;
};

// Item texts.
// A double quote cannot be stored inside a quoted text (it would end it and shift every later
// item), so it is written as an apostrophe.
QString WrittenText(const QString& text);
QString WrittenBoolean(bool value);
QString WrittenDate(const QDateTime& value);
QString WrittenNull();
// A number with at most `significantDigits` significant digits, "." as separator, no group
// separator, exponent form "1.5E+07" when the exponent is below -4 or reaches the digit count.
QString WrittenNumber(double value, int significantDigits);
QString WrittenInteger(qint64 value);
// About 7 (single) or 15 (double) significant digits, more only where needed to read back the
// very same value.
QString WrittenSingle(float value);
QString WrittenDouble(double value);
// By the value's kind: numbers with the digits their kind holds; empty as nothing.
QString WrittenValue(const Variant& value);

// Collects items into CR LF lines and gives the Windows-1252 bytes.
class WrittenFormWriter
{
public:
    // Adds an item to the current line, after a "," when the line has one already.
    void Item(const QString& itemText);
    void EndLine();
    // A whole line holding one item.
    void Line(const QString& itemText)
    {
        Item(itemText);
        EndLine();
    }
    const QString& Text() const { return m_text; }
    QByteArray ToBytes() const;

private:
    QString m_text;
    bool m_lineHasItem = false;
};
