#include "base/Variant.h"

#include "base/NumberText.h"

#include <QLocale>
#include <cmath>

namespace {
// Day 0 of the day-count form of a date.
const QDate kDayZero(1899, 12, 30);
}

bool Variant::IsNumeric() const
{
    switch (type()) {
    case Tipo::Integer16:
    case Tipo::Integer32:
    case Tipo::Single:
    case Tipo::Double:
        return true;
    default:
        return false;
    }
}

double Variant::ToDouble() const
{
    switch (type()) {
    case Tipo::Empty:
    case Tipo::Null:
        return 0.0;
    case Tipo::Integer16:
        return AsInteger16();
    case Tipo::Integer32:
        return AsInteger32();
    case Tipo::Single:
        return AsSingle();
    case Tipo::Double:
        return AsDouble();
    case Tipo::Boolean:
        return AsBoolean() ? -1.0 : 0.0;
    case Tipo::Text:
        return ReadNumberText(AsText());
    case Tipo::Date: {
        const QDateTime& d = AsDate();
        return static_cast<double>(kDayZero.daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    }
    return 0.0;
}

int32_t Variant::ToInteger() const
{
    return static_cast<int32_t>(std::nearbyint(ToDouble()));
}

bool Variant::ToBoolean() const
{
    if (type() == Tipo::Boolean)
        return AsBoolean();
    if (type() == Tipo::Text) {
        const QString t = AsText().trimmed();
        if (t.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare("False", Qt::CaseInsensitive) == 0 || t.isEmpty())
            return false;
    }
    return ToDouble() != 0.0;
}

QString Variant::ToText() const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    switch (type()) {
    case Tipo::Empty:
    case Tipo::Null:
        return QString();
    case Tipo::Integer16:
        return QString::number(AsInteger16());
    case Tipo::Integer32:
        return QString::number(AsInteger32());
    case Tipo::Single:
        return locale.toString(static_cast<double>(AsSingle()), 'g', 7);
    case Tipo::Double:
        return locale.toString(AsDouble(), 'g', 15);
    case Tipo::Boolean:
        return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Text:
        return AsText();
    case Tipo::Date: {
        const QDateTime& d = AsDate();
        if (d.time() == QTime(0, 0))
            return locale.toString(d.date(), QLocale::ShortFormat);
        return locale.toString(d, QLocale::ShortFormat);
    }
    }
    return QString();
}
