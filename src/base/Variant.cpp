#include "base/Variant.h"

#include "base/NumberText.h"
#include "base/RoundEven.h"

#include <QLocale>

#include <cmath>

namespace {
// Day 0 of the day-count form of a date.
const QDate kDayZero(1899, 12, 30);
}

bool Variant::IsNumeric() const
{
    switch (kind()) {
    case Kind::Integer16:
    case Kind::Integer32:
    case Kind::Single:
    case Kind::Double:
        return true;
    default:
        return false;
    }
}

double Variant::ToDouble() const
{
    switch (kind()) {
    case Kind::Empty:
    case Kind::Null:
        return 0.0;
    case Kind::Integer16:
        return AsInteger16();
    case Kind::Integer32:
        return AsInteger32();
    case Kind::Single:
        return AsSingle();
    case Kind::Double:
        return AsDouble();
    case Kind::Boolean:
        return AsBoolean() ? -1.0 : 0.0;
    case Kind::Text:
        return ReadNumberText(AsText());
    case Kind::Date: {
        // 31 December 1899 at 12:00 gives 1 + 43200000 / 86400000 = 1.5.
        const QDateTime& d = AsDate();
        return static_cast<double>(kDayZero.daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    }
    return 0.0;
}

// Rounding comes before the range check, so 2147483647.4 still converts.
int32_t Variant::ToInteger() const { return CheckedInteger<int32_t>(RoundHalfEven(ToDouble())); }

bool Variant::ToBoolean() const
{
    if (kind() == Kind::Boolean)
        return AsBoolean();
    if (kind() == Kind::Text) {
        const QString t = AsText().trimmed();
        if (t.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        // Other texts go on to the numeric reading, so "-1" is True and an unreadable text, read
        // as 0, is False.
        if (t.compare("False", Qt::CaseInsensitive) == 0 || t.isEmpty())
            return false;
    }
    return ToDouble() != 0.0;
}

QString Variant::ToText() const
{
    QLocale locale;
    // Otherwise a locale that groups digits would show 1234.5 as "1,234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (kind()) {
    case Kind::Empty:
    case Kind::Null:
        return QString();
    case Kind::Integer16:
        return QString::number(AsInteger16());
    case Kind::Integer32:
        return QString::number(AsInteger32());
    case Kind::Single:
        // Seven digits hide what widening adds: the single 0.1 becomes 0.100000001490116 as a
        // double but shows as 0.1.
        return locale.toString(static_cast<double>(AsSingle()), 'g', 7);
    case Kind::Double:
        return locale.toString(AsDouble(), 'g', 15);
    case Kind::Boolean:
        return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text:
        return AsText();
    case Kind::Date: {
        const QDateTime& d = AsDate();
        if (d.time() == QTime(0, 0))
            return locale.toString(d.date(), QLocale::ShortFormat);
        return locale.toString(d, QLocale::ShortFormat);
    }
    }
    return QString();
}
