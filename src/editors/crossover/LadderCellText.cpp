#include "editors/crossover/LadderCellText.h"

#include "editors/crossover/FiniteNumberText.h"
#include "engine/Progetto.h"

#include <QLocale>

#include <array>
#include <cstdio>

namespace {

const std::array<QString, 5> kTags = {QStringLiteral("CA"), QStringLiteral("CC"), QStringLiteral("L"),
                                      QStringLiteral("C"), QStringLiteral("R")};

bool IsElement(int32_t kind) { return kind == CellInductor || kind == CellCapacitor || kind == CellResistor; }

// "1.23E+08": three significant digits, trailing zeros of the mantissa dropped ("1E+30"), the
// user's decimal separator.
QString ExponentText(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2E", static_cast<double>(value));
    QString text = QString::fromLatin1(buffer);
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

QString CellTag(int32_t kind)
{
    return kind >= CellOpen && kind <= CellResistor ? kTags[static_cast<std::size_t>(kind)] : QString();
}

std::optional<int32_t> TagKind(const QString& tag)
{
    for (int32_t kind = CellOpen; kind <= CellResistor; ++kind)
        if (kTags[static_cast<std::size_t>(kind)] == tag)
            return kind;
    return std::nullopt;
}

QString CellUnit(int32_t kind)
{
    switch (kind) {
    case CellInductor:
        return QStringLiteral(" mH");
    case CellCapacitor:
        return QStringLiteral(" µF");
    case CellResistor:
        return QStringLiteral(" Ω");
    default:
        return QString();
    }
}

QString CellNumberText(float value, int decimals)
{
    for (int places = decimals; places >= 0; --places) {
        const QString text = DecimalsOrNonFinite(value, places);
        if (text.size() <= kCellNumberCharacters)
            return text;
    }
    return ExponentText(value);
}

std::optional<QString> ShownValueText(float value, int32_t kind)
{
    if (value <= 0)
        return std::nullopt;
    return CellNumberText(value, value < 100 ? 2 : 1) + CellUnit(kind);
}

QString ReadBackText(float value, int32_t kind) { return CellNumberText(value, 2) + CellUnit(kind); }

float NeutralCellValue(int32_t kind, int position)
{
    if (!IsElement(kind))
        return 0.0f;
    const bool series = position % 2 == 1;
    // A capacitor is out of the way when large in series and small in a shunt; the other two the
    // other way round.
    const bool small = kind == CellCapacitor ? !series : series;
    return small ? 0.01f : 100.0f;
}
