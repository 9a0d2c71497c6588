#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads sign, digits, point and exponent already checked by the caller, with a point whatever the
// C library's locale: a program started in a comma locale reads its files and its own texts alike.
// Beyond the double range the reading gives the signed infinity, below it the signed zero.
double ReadPlainNumber(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const char* first = text.data() + ((!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0);
    double value = 0;
    const std::from_chars_result read = std::from_chars(first, text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range)
        value = text.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
    return negative ? -value : value;
}

// Reads the number at the start of the text like the classic BASIC Val: tabs and line feeds are
// skipped anywhere; sign, digits, one decimal point, exponent E or D; &H and &O integers.
double ReadLeadingNumber(const QString& source)
{
    QString t;
    t.reserve(source.size());
    for (QChar c : source)
        if (c != u'\t' && c != u'\n')
            t.append(c);

    int i = 0;
    const int n = t.size();
    if (n >= 2 && t[0] == u'&') {
        const QChar radixLetter = t[1].toUpper();
        const int radix = radixLetter == u'H' ? 16 : (radixLetter == u'O' ? 8 : 0);
        if (radix != 0) {
            double v = 0;
            for (i = 2; i < n; ++i) {
                const char16_t c = t[i].toLower().unicode();
                const int digit = (c >= u'0' && c <= u'9') ? c - u'0' : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : 99;
                if (digit >= radix)
                    break;
                v = v * radix + digit;
            }
            return v;
        }
    }

    std::string text;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        text += static_cast<char>(t[i++].unicode());
    bool anyDigit = false;
    while (i < n && IsDigit(t[i])) {
        text += static_cast<char>(t[i++].unicode());
        anyDigit = true;
    }
    if (i < n && t[i] == u'.') {
        text += '.';
        ++i;
        while (i < n && IsDigit(t[i])) {
            text += static_cast<char>(t[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < n && (t[i].toUpper() == u'E' || t[i].toUpper() == u'D')) {
        std::string exponent = "e";
        int j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-'))
            exponent += static_cast<char>(t[j++].unicode());
        bool expDigit = false;
        while (j < n && IsDigit(t[j])) {
            exponent += static_cast<char>(t[j++].unicode());
            expDigit = true;
        }
        if (expDigit)
            text += exponent;
    }
    return ReadPlainNumber(text);
}

} // namespace

double ReadNumberText(const QString& input)
{
    // Blanks around the number are passed over by index: removed one at a time, they would cost
    // the square of their count.
    qsizetype first = 0;
    qsizetype end = input.size();
    while (first < end && input[first] == u' ')
        ++first;
    while (end > first && input[end - 1] == u' ')
        --end;
    QString text = input.mid(first, end - first);
    if (text.isEmpty())
        return 0.0;
    bool hasDigit = false;
    for (QChar c : text)
        hasDigit = hasDigit || IsDigit(c);
    if (!hasDigit)
        return 0.0;
    const int blank = text.indexOf(u' ');
    if (blank >= 0)
        text.truncate(blank);
    const int comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return ReadLeadingNumber(text);
}

float TextToNumber(const QString& text) { return static_cast<float>(ReadNumberText(text)); }

double LeadingNumber(const QString& text) { return ReadLeadingNumber(text.trimmed()); }
