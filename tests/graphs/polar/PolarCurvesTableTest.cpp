/*
 * Checks the text table made from a store's curves: two header lines, then a row per degree of the
 * span with a tab-separated column for each shown curve. Comma locales are set on purpose, because
 * the numbers must keep the decimal point.
 */
#include "PolarStoreFixture.h"
#include "graphs/polar/store/PolarCurvesTable.h"
#include "support/LocaleScope.h"

#include <gtest/gtest.h>

namespace {
class PolarCurvesTableTest : public PolarStoreFixture
{
protected:
    QStringList Lines(const QString& table) const
    {
        // The last line also ends in a line break, so the split yields an empty final piece, which
        // is dropped to keep the row counts true.
        EXPECT_TRUE(table.endsWith("\r\n"));
        QStringList lines = table.split("\r\n");
        lines.removeLast();
        return lines;
    }
};
}

TEST(PolarTableNumber, WritesTheShortestPointForm)
{
    const LocaleScope comma{QLocale(QLocale::Italian, QLocale::Italy)};
    // The zero before the point is left out, and negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {{-3.46, "-3.46"}, {0.5, ".5"}, {-0.25, "-.25"}, {12, "12"},
                                                    {-90, "-90"},     {0, "0"},    {-0.0, "0"},     {100.1, "100.1"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TableNumber(value), text) << value;
}

TEST_F(PolarCurvesTableTest, VerticalSpanHasARowPerDegreeWithValuesRoundedHalfToEven)
{
    const LocaleScope comma{QLocale(QLocale::German, QLocale::Germany)};
    // 0.125 is exact in binary and so a true tie, which goes to the even .12; -3.456 becomes
    // -3.46.
    WriteVertical([](int a) { return a == 0 ? -3.456f : a == 1 ? 0.5f : a == 2 ? -0.25f : a == 3 ? 0.125f : 12.0f; });
    store.SetCurveCaption(0, "Total");
    store.SetCurves(1, -90, 7.0f);
    store.SetCurves(1, 90, 8.0f);
    store.SetCurveEnabled(1, true);
    store.SetCurveVisible(1, true);
    store.SetCurveCaption(1, "Woofer");
    store.SetCurveEnabled(2, true); // enabled, not shown
    ShowVerticalSpan();

    const QStringList lines = Lines(PolarCurvesTable(store, "v1.2.3", "Angle"));
    ASSERT_EQ(lines.size(), 2 + 181);
    EXPECT_EQ(lines[0], "* TARVO-QSv1.2.3, Export Graph Data Table ");
    EXPECT_EQ(lines[1], "* Angle\tTotal\tWoofer");
    EXPECT_EQ(lines[2], "-90\t12\t7");
    EXPECT_EQ(lines[2 + 90], "0\t-3.46\t0");
    EXPECT_EQ(lines[2 + 91], "1\t.5\t0");
    EXPECT_EQ(lines[2 + 92], "2\t-.25\t0");
    EXPECT_EQ(lines[2 + 93], "3\t.12\t0");
    EXPECT_EQ(lines.last(), "90\t12\t8");
}

TEST_F(PolarCurvesTableTest, FullCircleAndNoShownCurve)
{
    const QStringList lines = Lines(PolarCurvesTable(store, "v2.0.0", "Angolo"));
    // The full circle lists both 0 and 360, hence 361 rows; without a shown curve no line has a
    // tab.
    ASSERT_EQ(lines.size(), 2 + 361);
    EXPECT_EQ(lines[1], "* Angolo");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines.last(), "360");
}
