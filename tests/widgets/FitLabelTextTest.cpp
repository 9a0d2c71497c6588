#include "widgets/FitLabelText.h"

#include <QFontMetricsF>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

double TextWidth(const QLabel& label) { return QFontMetricsF(label.font()).horizontalAdvance(label.text()); }

TEST(FitLabelText, ALongTextShrinksUntilItFitsAndAShortOneGetsTheDesignSizeBack)
{
    QLabel label;
    label.setFixedSize(105, 16);

    label.setText(QStringLiteral("Diagramma polare"));
    FitLabelText(label, 9.75);
    EXPECT_LT(label.font().pointSizeF(), 9.75);
    EXPECT_LE(TextWidth(label), label.contentsRect().width());

    label.setText(QStringLiteral("Curve"));
    FitLabelText(label, 9.75);
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 9.75);
}

// Below seven points a caption is hard to read: the window must give it room instead.
TEST(FitLabelText, ATextThatNeverFitsStopsAtSevenPoints)
{
    QLabel label(QStringLiteral("A caption far too long for a box only ten pixels wide"));
    label.setFixedSize(10, 16);
    FitLabelText(label, 9.75);
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 7.0);
}

} // namespace
