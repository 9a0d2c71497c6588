/*
 * Picks the enabled and visible curves once, then uses that one list for the caption line and for
 * each degree's row, so captions and values stay in the same columns.
 */
#include "graphs/polar/store/PolarCurvesTable.h"

#include "base/RoundEven.h"
#include "base/WrittenForm.h"
#include "graphs/polar/store/PolarCurveStore.h"

#include <algorithm>
#include <vector>

QString TableNumber(double value)
{
    QString text = WrittenNumber(value, 15);
    // Just a zero standing directly before the point goes: -0.5 becomes -.5, while 10.5 and a
    // plain 0 stay whole.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString PolarCurvesTable(const PolarCurveStore& store, const QString& versioneProgramma, const QString& angleCaption)
{
    const QString tab(QLatin1Char('\t'));
    const QString end(QStringLiteral("\r\n"));
    std::vector<const PolarCurve*> shown;
    for (int c = 0; c < PolarCurveStore::NumberOfCurves; ++c)
        if (store.Curve(c).Enabled && store.Curve(c).Visible)
            shown.push_back(&store.Curve(c));

    QString table = QStringLiteral("* TARVO-QS") + versioneProgramma + QStringLiteral(", Export Graph Data Table ")
        + end;
    table += QStringLiteral("* ") + angleCaption;
    for (const PolarCurve* curve : shown)
        table += tab + curve->Caption;
    table += end;
    const int last = store.AngleMax();
    // AngleMin can come unchecked from stored properties, so the start is raised to the lowest
    // angle ValueAt takes. Both ends count: 0 to 90 gives 91 rows.
    for (int a = std::max(store.AngleMin(), -PolarCurve::LastAngle); a <= last; ++a) {
        table += QString::number(a);
        for (const PolarCurve* curve : shown) {
            const double value = static_cast<double>(PolarCurveStore::ValueAt(*curve, a));
            // For example, 0.125 scales to 12.5, rounds to the even 12 and is written .12.
            table += tab + TableNumber(RoundHalfEven(value * 100.0) / 100.0);
        }
        table += end;
    }
    return table;
}
