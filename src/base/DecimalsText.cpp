#include "base/DecimalsText.h"

#include "base/NumberText.h"
#include "base/Variant.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Rounds the decimal form of value (given with `significant` digits) to `decimals` places,
// halves away from zero, exactly as written in decimal rather than as held in binary.
std::string RoundDecimalText(double value, int significant, int decimals)
{
    // Written with a point whatever the C library's locale.
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                                       std::chars_format::scientific, significant - 1);
    *written.ptr = '\0';
    // buffer: d.ddddddde[+-]xx
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    // digits[k] has weight 10^(exponent - k). Keep those with weight >= 10^-decimals.
    const int keep = exponent + decimals + 1;
    std::string kept;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
        kept = "";
    } else {
        kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
        kept.append(static_cast<size_t>(std::max<int>(0, keep - static_cast<int>(digits.size()))), '0');
        roundUp = static_cast<size_t>(keep) < digits.size() && digits[keep] >= '5';
    }
    // kept is an integer count of units of 10^-decimals.
    if (kept.empty())
        kept = "0";
    if (roundUp) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k];
    }
    if (static_cast<int>(kept.size()) <= decimals)
        kept.insert(kept.begin(), decimals + 1 - kept.size(), '0');
    std::string result = kept.substr(0, kept.size() - decimals);
    if (decimals > 0)
        result += "." + kept.substr(kept.size() - decimals);
    const bool isZero = result.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !isZero)
        result.insert(result.begin(), '-');
    return result;
}

} // namespace

QString FormatDecimals(double value, int decimals) { return FormatDecimals(Variant::Double(value), decimals); }

QString FormatDecimals(const Variant& value, int decimals)
{
    if (value.IsNull())
        throw std::invalid_argument("Invalid use of Null");
    const float number = TextToNumber(value.ToText());
    const int places = std::clamp(decimals, 0, 4);
    QString text = QString::fromStdString(RoundDecimalText(number, 7, places));
    const QString separator = QLocale().decimalPoint();
    if (places > 0)
        text.replace(u'.', separator);
    return text;
}
