/*
 * Reads and writes a text form of comma-separated items on lines, in which quotes mark texts and #
 * marks dates, Booleans and null. WrittenFormReader::Next finds an item's end within its slot's
 * limit, classifies it and steps over one separator, drawing more text from the piece source as it
 * needs it. Its position, line count and end flags carry over from call to call. The Written...
 * functions make the item texts that WrittenFormWriter joins into lines and converts to bytes at
 * the end.
 */
#include "base/WrittenForm.h"

#include "base/Windows1252.h"

#include <QLocale>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

// The formats are tried in turn and `out` is set only on success. A date without a time comes out
// as midnight, which WrittenDate writes back without one.
bool ParseDate(const QString& inner, QDateTime* out)
{
    for (const char* format : {"yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd h:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(inner, QString::fromLatin1(format));
        if (d.isValid()) {
            *out = d;
            return true;
        }
    }
    return false;
}

std::atomic<qsizetype> g_longestNumberItemConverted{0};

} // namespace

std::optional<double> WrittenNumberValue(QStringView item, bool groupSeparators)
{
    item = item.trimmed();
    if (item.isEmpty() || LongerThanAnyNumber(item.size()))
        return std::nullopt;
    qsizetype longest = g_longestNumberItemConverted.load();
    // A failed exchange reloads `longest`, so the loop ends once this length is stored or another
    // thread has stored one at least as large.
    while (item.size() > longest && !g_longestNumberItemConverted.compare_exchange_weak(longest, item.size())) {}
    QLocale c = QLocale::c();
    // With separators rejected "1,234" gives nothing; otherwise the C locale reads it as 1234.
    if (!groupSeparators)
        c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(item, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

qsizetype LongestNumberItemConverted() { return g_longestNumberItemConverted.load(); }

Variant WrittenField::ToVariant() const
{
    switch (kind) {
    case Kind::Empty:
        return Variant();
    case Kind::Null:
        return Variant::Null();
    case Kind::Text:
    case Kind::Other:
        return Variant::Text(text);
    case Kind::Boolean:
        return Variant::Boolean(boolean);
    case Kind::Date:
        return Variant::Date(date);
    case Kind::Number:
        break;
    }
    // The spelling decides along with the value: 5 becomes a 16-bit integer and 40000 a 32-bit
    // one, while 5.0, 5E2 and 3000000000 become doubles.
    const bool whole = std::floor(number) == number && !text.contains(u'.')
        && !text.contains(u'E', Qt::CaseInsensitive);
    if (whole && number >= std::numeric_limits<int16_t>::min() && number <= std::numeric_limits<int16_t>::max())
        return Variant::Integer16(static_cast<int16_t>(number));
    if (whole && number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
        return Variant::Integer32(static_cast<int32_t>(number));
    return Variant::Double(number);
}

WrittenFormReader WrittenFormReader::FromBytes(const QByteArray& bytes)
{
    return WrittenFormReader(FromWindows1252(bytes));
}

namespace {

// The characters of an item between the blanks around it, as the conversion of a number trims
// them (any white space).
struct SolidSpan
{
    // -1 means that no solid character has been seen yet.
    qsizetype first = -1;
    qsizetype last = -1;
    void Add(qsizetype index, QChar c)
    {
        if (c.isSpace())
            return;
        if (first < 0)
            first = index;
        last = index;
    }
    // Blanks count only between solid characters: "  12  " has length 2, "1 2" has length 3.
    // Padding therefore never makes a number too long.
    qsizetype Length() const { return first < 0 ? 0 : last - first + 1; }
};

// Text already read is let go of once this much has gathered before the reading position.
constexpr qsizetype kReadTextKept = 64 * 1024;

} // namespace

bool WrittenFormReader::HasAfterMore(qsizetype index)
{
    // A piece may be empty or too short, so the source is asked again until the index is covered
    // or it reports that nothing is left.
    while (index >= m_text.size())
        if (!m_pieces || !m_pieces(m_text))
            return false;
    return true;
}

void WrittenFormReader::SkipBlanks()
{
    while (Has(m_pos) && IsBlank(m_text.at(m_pos)))
        ++m_pos;
}

bool WrittenFormReader::AtEnd()
{
    // Looks ahead without moving m_pos. Line ends are not skipped, so an empty line is not taken
    // for the end and still gives its Empty item.
    qsizetype p = m_pos;
    while (Has(p) && (IsBlank(m_text.at(p)) || m_text.at(p) == u'\x1a'))
        ++p;
    return !Has(p);
}

void WrittenFormReader::AdvanceTo(qsizetype to)
{
    // Every move that may cross a line end has to come through here, or m_line falls behind. In CR
    // LF only the LF counts, so the CR has to look one character ahead, which may draw another
    // piece.
    for (; m_pos < to; ++m_pos) {
        // CR LF is one line end, a lone CR or LF one each.
        if (m_text.at(m_pos) == u'\n'
            || (m_text.at(m_pos) == u'\r' && (!Has(m_pos + 1) || m_text.at(m_pos + 1) != u'\n')))
            ++m_line;
    }
}

// Takes one separator at most and records which it was; at the end of the text neither flag is
// set. CR LF goes in one step, as a leftover LF would give an extra Empty item at the next call.
void WrittenFormReader::SkipSeparator()
{
    if (!Has(m_pos))
        return;
    if (m_text.at(m_pos) == u',') {
        m_endedByComma = true;
        ++m_pos;
    } else if (m_text.at(m_pos) == u'\r') {
        m_endedByLineEnd = true;
        AdvanceTo(m_pos + (Has(m_pos + 1) && m_text.at(m_pos + 1) == u'\n' ? 2 : 1));
    } else if (m_text.at(m_pos) == u'\n') {
        m_endedByLineEnd = true;
        AdvanceTo(m_pos + 1);
    }
}

int WrittenFormReader::NextLineHoldingSomething()
{
    while (Has(m_pos) && (IsBlank(m_text.at(m_pos)) || IsLineEnd(m_text.at(m_pos)) || m_text.at(m_pos) == u'\x1a')) {
        AdvanceTo(m_pos + 1);
        // Dropping the read text shifts all indexes, so m_pos starts again at 0. Text given whole,
        // without a piece source, is kept.
        if (m_pieces && m_pos > kReadTextKept) {
            m_text.remove(0, m_pos);
            m_pos = 0;
        }
    }
    return Has(m_pos) ? m_line : 0;
}

// Returns the index of the closing quote, or -1 both for a text that is too long and for one that
// never closes; m_overLong tells the two apart.
qsizetype WrittenFormReader::ClosingQuote(SlotItems slot)
{
    const QString& text = m_text; // read only: no copy is checked for at each character
    const qsizetype first = m_pos + 1;
    if (!slot.quotedNumber) {
        // The closing quote may stand no further than right after the longest text the slot takes.
        const qsizetype last = slot.LimitsText() ? first + slot.longestText : std::numeric_limits<qsizetype>::max() - 1;
        for (qsizetype from = first;;) {
            const qsizetype until = std::min(text.size(), last + 1);
            const qsizetype close = QStringView(text).sliced(from, until - from).indexOf(u'"');
            if (close >= 0)
                return from + close;
            // The search resumes where it stopped, so no character is searched twice as pieces
            // arrive.
            from = until;
            if (from > last) {
                m_overLong = true;
                return -1;
            }
            if (!Has(from))
                return -1;
        }
    }
    SolidSpan span;
    for (qsizetype p = first; Has(p); ++p) {
        if (text[p] == u'"')
            return p;
        span.Add(p, text[p]);
        if (LongerThanAnyNumber(span.Length())) {
            m_overLong = true;
            return -1;
        }
    }
    return -1;
}

// Gives the index of the comma or line end that closes the item, or the text's size when it runs
// out first. -1 means the item is too long. A plainValue slot is measured against the length of a
// number and ignores longestText.
qsizetype WrittenFormReader::PlainItemEnd(SlotItems slot)
{
    const QString& text = m_text;
    const bool limited = slot.plainValue || slot.LimitsText();
    const auto tooLong = [slot](qsizetype length) {
        return slot.plainValue ? LongerThanAnyNumber(length) : length > slot.longestText;
    };
    SolidSpan span;
    qsizetype p = m_pos;
    for (; Has(p) && text[p] != u',' && !IsLineEnd(text[p]); ++p) {
        if (!limited)
            continue;
        span.Add(p, text[p]);
        if (tooLong(span.Length())) {
            m_overLong = true;
            return -1;
        }
    }
    return p;
}

WrittenField WrittenFormReader::Next(SlotItems slot)
{
    WrittenField field;
    m_endedByComma = false;
    m_endedByLineEnd = false;
    m_moreAfterText = false;
    // After an item that was too long the position still stands at its start, so further calls
    // give Other at once instead of reading on from its middle.
    if (m_overLong) {
        field.kind = WrittenField::Kind::Other;
        return field;
    }
    // Trimming has to happen here, before any index into m_text is taken: the item ends found
    // below would otherwise point at the wrong characters.
    if (m_pieces && m_pos > kReadTextKept) {
        m_text.remove(0, m_pos);
        m_pos = 0;
    }
    if (AtEnd()) {
        m_pastEnd = true;
        m_pos = m_text.size();
        m_itemLine = m_line;
        return field;
    }
    SkipBlanks();
    m_itemLine = m_line;
    // AtEnd() was false, so a character is sure to stand at m_pos after the blanks.
    if (m_text.at(m_pos) == u'"') {
        const qsizetype close = ClosingQuote(slot);
        field.kind = WrittenField::Kind::Text;
        if (m_overLong) {
            field.kind = WrittenField::Kind::Other;
            return field;
        }
        // Without a closing quote the whole rest becomes the text, later lines included, and the
        // reader is marked malformed.
        if (close < 0) {
            field.text = m_text.mid(m_pos + 1);
            AdvanceTo(m_text.size());
            m_malformed = true;
            return field;
        }
        field.text = m_text.mid(m_pos + 1, close - m_pos - 1);
        AdvanceTo(close + 1); // a text may span lines
        // Anything between the closing quote and the separator is ignored.
        while (Has(m_pos) && m_text.at(m_pos) != u',' && !IsLineEnd(m_text.at(m_pos))) {
            // Blanks after the quote are harmless, but "a" x, sets the flag.
            m_moreAfterText = m_moreAfterText || !(IsBlank(m_text.at(m_pos)) || m_text.at(m_pos) == u'\x1a');
            ++m_pos;
        }
        SkipSeparator();
        return field;
    }

    const qsizetype start = m_pos;
    const qsizetype end = PlainItemEnd(slot);
    if (m_overLong) {
        field.kind = WrittenField::Kind::Other;
        return field;
    }
    m_pos = end;
    // The item is copied out before SkipSeparator moves m_pos. When a comma or line end stands
    // right at `start` the copy is empty, which gives an Empty item.
    QString item = m_text.mid(start, m_pos - start);
    while (!item.isEmpty() && IsBlank(item.back()))
        item.chop(1);
    SkipSeparator();

    field.text = item;
    if (item.isEmpty()) {
        field.kind = WrittenField::Kind::Empty;
    } else if (item.compare(QLatin1StringView("#TRUE#"), Qt::CaseInsensitive) == 0
               || item.compare(QLatin1StringView("#FALSE#"), Qt::CaseInsensitive) == 0) {
        field.kind = WrittenField::Kind::Boolean;
        field.boolean = item.compare(QLatin1StringView("#TRUE#"), Qt::CaseInsensitive) == 0;
    } else if (item.compare(QLatin1StringView("#NULL#"), Qt::CaseInsensitive) == 0) {
        field.kind = WrittenField::Kind::Null;
    } else if (item.size() >= 2 && item.front() == u'#' && item.back() == u'#'
               && ParseDate(item.mid(1, item.size() - 2), &field.date)) {
        field.kind = WrittenField::Kind::Date;
    } else {
        const std::optional<double> value = WrittenNumberValue(item, true);
        field.kind = value ? WrittenField::Kind::Number : WrittenField::Kind::Other;
        field.number = value.value_or(0.0);
    }
    return field;
}

QString WrittenText(const QString& text)
{
    QString t = text;
    // The form has no escape for a quote and the reader stops at the first one, so 5" is written
    // as "5'".
    t.replace(u'"', u'\'');
    return u'"' + t + u'"';
}

QString WrittenBoolean(bool value) { return value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }

QString WrittenDate(const QDateTime& value)
{
    if (value.time() == QTime(0, 0))
        return u'#' + value.toString("yyyy-MM-dd") + u'#';
    return u'#' + value.toString("yyyy-MM-dd hh:mm:ss") + u'#';
}

QString WrittenNull() { return QStringLiteral("#NULL#"); }

// std::to_chars and std::from_chars ignore the C locale, which QCoreApplication sets from the
// environment: snprintf and strtod would write and read "0,7" under a comma-decimal locale.
QString WrittenNumber(double value, int significantDigits)
{
    // The sign of a not-a-number has no meaning, and "-NAN" would not read back as a number.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    // At 17 digits the longest result, such as -1.2345678901234567e-308, takes 24 characters.
    char buffer[64];
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits).ptr;
    QString text = QString::fromLatin1(buffer, end - buffer).toUpper();
    // Negative zero loses its sign here and still passes the round-trip test, since -0.0 equals 0.
    if (text == "-0")
        text = "0";
    return text;
}

QString WrittenInteger(qint64 value) { return QString::number(value); }

// The fewest digits, from the kind's usual count up, that read back as the same value, so a
// value survives any number of saves and loads.
template <class T>
QString WrittenRoundTrip(T value, int usualDigits, int maximumDigits)
{
    // One third as a double fails at 15 digits and reads back exactly at 16, so 16 are written. A
    // not-a-number never compares equal and leaves by the last line.
    for (int digits = usualDigits; digits < maximumDigits; ++digits) {
        const QString text = WrittenNumber(value, digits);
        const QByteArray latin = text.toLatin1();
        double back = 0;
        std::from_chars(latin.constData(), latin.constData() + latin.size(), back);
        if (static_cast<T>(back) == value)
            return text;
    }
    return WrittenNumber(value, maximumDigits);
}

// Nine digits are enough to tell any two singles apart, and 17 any two doubles, so the longest
// form needs no check.
QString WrittenSingle(float value) { return WrittenRoundTrip(value, 7, 9); }

QString WrittenDouble(double value) { return WrittenRoundTrip(value, 15, 17); }

QString WrittenValue(const Variant& value)
{
    using Kind = Variant::Kind;
    switch (value.kind()) {
    case Kind::Empty:
        // An empty item text reads back as Empty.
        return QString();
    case Kind::Null:
        return WrittenNull();
    case Kind::Integer16:
        return WrittenInteger(value.AsInteger16());
    case Kind::Integer32:
        return WrittenInteger(value.AsInteger32());
    case Kind::Single:
        return WrittenSingle(value.AsSingle());
    case Kind::Double:
        // A whole double such as 5 is written without a point and comes back through ToVariant as
        // a 16-bit integer: the value survives, the kind may not.
        return WrittenDouble(value.AsDouble());
    case Kind::Boolean:
        return WrittenBoolean(value.AsBoolean());
    case Kind::Text:
        return WrittenText(value.AsText());
    case Kind::Date:
        return WrittenDate(value.AsDate());
    }
    return QString();
}

void WrittenFormWriter::Item(const QString& itemText)
{
    // A flag is needed because an item's text may be empty: two Empty items have to give a single
    // comma.
    if (m_lineHasItem)
        m_text.append(u',');
    m_text.append(itemText);
    m_lineHasItem = true;
}

void WrittenFormWriter::EndLine()
{
    // A line ended without any item reads back as one holding a single Empty item.
    m_text.append(QStringLiteral("\r\n"));
    m_lineHasItem = false;
}

QByteArray WrittenFormWriter::ToBytes() const { return ToWindows1252(m_text); }
