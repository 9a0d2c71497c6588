#include "report/ReportPictures.h"
#include "widgets/ProgramIcon.h"
#include "widgets/SharedPictures.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// At every size the icon is a tile with rounded (see-through) corners and a cone in the accent
// colour; the report's header takes the application's icon.
TEST(ProgramIcon, PaintedInTheAccentColoursAtEverySize)
{
    for (const int pixels : {16, 32, 256}) {
        SCOPED_TRACE(pixels);
        const QImage image = ProgramIconImage(pixels);
        ASSERT_EQ(image.size(), QSize(pixels, pixels));
        EXPECT_LT(qAlpha(image.pixel(0, 0)), 64);
        const QPoint cone(pixels / 2, int(pixels * 0.82));
        EXPECT_EQ(QColor(image.pixel(cone)), SharedPictures::AccentColour());
    }
    EXPECT_FALSE(ProgramIcon().availableSizes().isEmpty());

    const QIcon before = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(ProgramIcon());
    const QImage header = ProgramReportPictures(Qt::red, "v").icon;
    EXPECT_EQ(header.convertToFormat(QImage::Format_ARGB32),
              ProgramIconImage(32).convertToFormat(QImage::Format_ARGB32));
    QGuiApplication::setWindowIcon(before);
}

} // namespace
