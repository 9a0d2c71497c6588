#include "widgets/NumberBoxText.h"

#include "base/DecimalsText.h"
#include "base/WrittenForm.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The one reading of the number grammar, for the check, the reading and the display alike: blanks
// around the text dropped, an optional sign, digits and decimal separators ("." or ","), and an
// optional exponent (E or e, an optional sign, digits). What it found, and the text as the C++
// reader takes it (a point for the separator).
struct NumberScan
{
    bool fits = true;           // every character has its place in a number
    bool digits = false;        // the mantissa has a digit
    int separators = 0;         // decimal separators in the mantissa
    bool exponentDigits = true; // an exponent, if any, has its digits
    std::string plain;

    NumberTextForm Form() const
    {
        if (!fits)
            return NumberTextForm::NoNumber;
        return digits && exponentDigits && separators <= 1 ? NumberTextForm::Whole : NumberTextForm::Unfinished;
    }
};

NumberScan ScanNumber(const QString& text)
{
    NumberScan scan;
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    const auto take = [&](char c) {
        scan.plain += c;
        ++i;
    };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        take(static_cast<char>(t[i].unicode()));
    for (; i < n && (IsDecimalDigit(t[i]) || t[i] == u'.' || t[i] == u',');) {
        if (IsDecimalDigit(t[i])) {
            scan.digits = true;
            take(static_cast<char>(t[i].unicode()));
        } else {
            ++scan.separators;
            take('.');
        }
    }
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        // An exponent needs a mantissa with a digit before it.
        if (!scan.digits) {
            scan.fits = false;
            return scan;
        }
        take('e');
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            take(static_cast<char>(t[i].unicode()));
        scan.exponentDigits = false;
        for (; i < n && IsDecimalDigit(t[i]);) {
            scan.exponentDigits = true;
            take(static_cast<char>(t[i].unicode()));
        }
    }
    scan.fits = i == n;
    return scan;
}

// The exponent form with at most three significant digits, trailing zeros of the mantissa
// dropped, the user's separator.
QString ExponentNumberText(double value)
{
    // Written with a point whatever the C library's locale; the user's separator comes after.
    char buffer[40];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                       std::chars_format::scientific, 2);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer).toUpper();
    const qsizetype e = text.indexOf(u'E');
    QString mantissa = text.left(e);
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    if (mantissa.endsWith(u'.'))
        mantissa.chop(1);
    mantissa.replace(u'.', QLocale().decimalPoint());
    return mantissa + text.mid(e);
}

} // namespace

QString ShownNumberText(double value, int decimals, int characters)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    for (int places = decimals; places >= 0; --places) {
        const QString text = FormatDecimals(value, places);
        if (characters <= 0 || text.size() <= characters)
            return text;
    }
    return ExponentNumberText(value);
}

QString ExactNumberText(float value)
{
    if (!std::isfinite(value))
        return ShownNumberText(value, 0);
    QString text = WrittenSingle(value);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

std::optional<double> WholeNumberText(const QString& text)
{
    const NumberScan scan = ScanNumber(text);
    if (scan.Form() != NumberTextForm::Whole)
        return std::nullopt;
    // Read whatever the C library's locale: the scan wrote it with a point.
    const std::string& plain = scan.plain;
    double value = 0;
    const std::from_chars_result read = std::from_chars(plain.data() + (plain[0] == '+' ? 1 : 0),
                                                        plain.data() + plain.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond what a double holds: an exponent too small reads 0, one too large infinity, each
        // with the sign written ("-1e999" is -inf, "-1e-999" is -0), so that no reader takes a
        // negative number for a positive one.
        const double size = plain.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
        return plain[0] == '-' ? -size : size;
    }
    return value;
}

NumberTextForm FormOfNumberText(const QString& text) { return ScanNumber(text).Form(); }

// Only "." and ",": a locale that groups with a blank or an apostrophe writes nothing a box reads as
// a separator.
bool ReadsAsThousands(const QString& text)
{
    const QString group = QLocale().groupSeparator();
    if (group.size() != 1 || (group != u"." && group != u","))
        return false;
    const QString t = text.trimmed();
    const qsizetype at = t.indexOf(group.at(0));
    // A group follows whole digits that do not begin with 0: ",500" and "0,500" are a half.
    const qsizetype first = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    if (at <= first || t[first] == u'0')
        return false;
    qsizetype end = at + 1;
    while (end < t.size() && IsDecimalDigit(t[end]))
        ++end;
    return end - at - 1 == 3 && (end == t.size() || t[end] == u'E' || t[end] == u'e');
}
