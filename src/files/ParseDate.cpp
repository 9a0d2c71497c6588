#include "base/Variant.h"
#include "files/FileIO.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Two-digit years: 00-29 are this century, 30-99 the last.
int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// Day, month and year in the order of the locale's short date form, with any of "/", "-", "."
// between them and an optional time; four leading digits are a year, month and day.
std::optional<QDateTime> ReadNumericDate(const QString& text, const QLocale& locale)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,4})[/.\-](\d{1,2})[/.\-](\d{1,4})(?:[ T]+(\d{1,2}):(\d{2})(?::(\d{2}))?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype dayAt = shortForm.indexOf(u'd');
    const qsizetype monthAt = shortForm.indexOf(u'M');
    const qsizetype yearAt = shortForm.indexOf(u'y');
    int day = 0, month = 0, year = 0;
    if (m.captured(1).size() > 2) { // year first
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
    } else {
        const qsizetype order[3] = {dayAt, monthAt, yearAt};
        auto rank = [&](int which) {
            int r = 1;
            for (int other = 0; other < 3; ++other)
                if (other != which && order[other] < order[which])
                    ++r;
            return r;
        };
        day = m.captured(rank(0)).toInt();
        month = m.captured(rank(1)).toInt();
        year = FullYear(m.captured(rank(2)));
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(date, time);
}

std::optional<QDateTime> ReadDate(const QString& text)
{
    // The numeric forms first: the locale's own reading takes a two-digit year as 19yy, so the
    // short date an Italian system shows ("06/05/24") would come back a century early.
    const QLocale locale;
    if (const auto numeric = ReadNumericDate(text, locale))
        return numeric;
    for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDateTime dateTime = locale.toDateTime(text, form);
        if (dateTime.isValid())
            return dateTime;
        const QDate date = locale.toDate(text, form);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    return std::nullopt;
}

} // namespace

QDateTime ParseDate(Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Date:
        return value.AsDate();
    case Variant::Kind::Text: {
        value = Variant::Text(value.AsText().trimmed());
        if (const auto date = ReadDate(value.AsText()))
            return *date;
        break;
    }
    default:
        break;
    }
    return QDateTime::currentDateTime();
}

bool IsDate(const QString& text) { return ReadDate(text.trimmed()).has_value(); }

QString ShortDate(const QDate& date) { return QLocale().toString(date, QLocale::ShortFormat); }

QString ShortDateText(const Variant& value)
{
    if (value.kind() == Variant::Kind::Date)
        return ShortDate(value.AsDate().date());
    const QString text = value.ToText();
    if (!IsDate(text))
        return text;
    Variant copy = value;
    return ShortDate(ParseDate(copy).date());
}
