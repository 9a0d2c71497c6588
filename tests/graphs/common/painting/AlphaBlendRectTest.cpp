#include "graphs/common/painting/AlphaBlendRect.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(AlphaBlendRect, BlendsAtAConstantOpacityAndTakesTheSourceSizeForZero)
{
    EXPECT_EQ(ConstantAlpha(20), 51);
    EXPECT_EQ(ConstantAlpha(100), 255);
    EXPECT_EQ(ConstantAlpha(0), 0);

    QImage source(20, 20, QImage::Format_ARGB32);
    source.fill(qRgba(255, 255, 255, 0)); // a per-pixel alpha is ignored
    QImage destination(40, 40, QImage::Format_RGB32);
    destination.fill(qRgb(0, 0, 0));
    const TwipsScale twips; // 15 twips per pixel
    // Source (0, 0, 10 x 10 px) onto destination (5, 5) with a 0 x 0 destination size.
    AlphaBlendRect(source, 0, 0, 150, 150, destination, 75, 75, 0, 0, 20, twips);
    EXPECT_EQ(destination.pixel(5, 5), qRgb(51, 51, 51));
    EXPECT_EQ(destination.pixel(14, 14), qRgb(51, 51, 51));
    EXPECT_EQ(destination.pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(destination.pixel(4, 4), qRgb(0, 0, 0));

    // A larger destination stretches the source over it.
    AlphaBlendRect(source, 0, 0, 150, 150, destination, 300, 300, 300, 150, 100, twips);
    EXPECT_EQ(destination.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(destination.pixel(39, 29), qRgb(255, 255, 255));
    EXPECT_EQ(destination.pixel(39, 30), qRgb(0, 0, 0));
}
