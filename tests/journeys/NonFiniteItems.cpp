#include "journeys/NonFiniteItems.h"

#include "base/WrittenForm.h"
#include "engine/Progetto.h"

#include <cmath>

namespace {

bool CompensationItem(int item)
{
    constexpr int kFirstWay = 105;
    constexpr int kWayItems = 103;
    for (int way = 0; way < WayCount; ++way) {
        const int parameters = kFirstWay + kWayItems * way + 2;
        if (item >= parameters + ViaZobelR && item <= parameters + ViaZobelC)
            return true;
    }
    return false;
}

// A number, or a number text as the QMT format writes one: a blank before a value that is not
// negative, so that a name or a title that reads "INF" is no number.
bool NonFinite(const WrittenField& f, bool completeFormat)
{
    if (f.kind == WrittenField::Kind::Number)
        return !std::isfinite(f.number);
    return !completeFormat && f.kind == WrittenField::Kind::Text
        && (f.text == QStringLiteral(" NAN") || f.text == QStringLiteral(" INF") || f.text == QStringLiteral("-INF"));
}

} // namespace

QList<int> NonFiniteItems(const QByteArray& bytes, bool completeFormat)
{
    QList<int> items;
    WrittenFormReader reader = WrittenFormReader::FromBytes(bytes);
    for (int item = 1; !reader.AtEnd(); ++item)
        if (NonFinite(reader.Next(), completeFormat) && !(completeFormat && CompensationItem(item)))
            items << item;
    return items;
}
