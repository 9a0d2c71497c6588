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

bool NonFinite(const WrittenField& f)
{
    if (f.kind == WrittenField::Kind::Number)
        return !std::isfinite(f.number);
    if (f.kind != WrittenField::Kind::Text)
        return false;
    const QString text = f.text.trimmed().toUpper();
    return text == "NAN" || text == "INF" || text == "-INF";
}

} // namespace

QList<int> NonFiniteItems(const QByteArray& bytes, bool completeFormat)
{
    QList<int> items;
    WrittenFormReader reader = WrittenFormReader::FromBytes(bytes);
    for (int item = 1; !reader.AtEnd(); ++item)
        if (NonFinite(reader.Next()) && !(completeFormat && CompensationItem(item)))
            items << item;
    return items;
}
