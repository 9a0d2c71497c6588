// GIF keeps a picture of few colours exactly: no colour of it is replaced by a dithered mix.
#include "graphs/common/painting/ImageFileWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QImage ReadBack(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "gif").read().convertToFormat(QImage::Format_RGB32);
}

// A white page with a grey grid and a few coloured lines, as a graph is drawn.
QImage FewColours()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QColor(0xAA, 0xAA, 0xAA));
    for (int x = 10; x < 120; x += 10)
        painter.drawLine(x, 0, x, 79);
    for (const QColor& colour : {QColor(0xCC, 0, 0), QColor(0, 0x66, 0), QColor(0, 0x99, 0x99), QColor(0, 0, 0xDD)})
        painter.drawLine(0, colour.red() % 80, 119, colour.blue() % 80);
    return picture;
}

// More colours than a palette holds: a page of few colours with lettering smoothed into 300 shades.
QImage ManyColours()
{
    QImage picture = FewColours();
    for (int k = 0; k < 300; ++k)
        picture.setPixel(k % 120, 70 + k / 120, qRgb(200 + k % 50, 100 + k / 3, k % 7));
    return picture;
}

QSet<QRgb> ColoursOf(const QImage& picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

TEST(ImageFileWriterGif, APictureOfFewColoursComesBackPixelForPixel)
{
    const QImage picture = FewColours();
    const QImage back = ReadBack(ImageFileWriter::Encode(picture, QStringLiteral("gif"), 85));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back, picture);
}

// Past 256 colours the most used ones stay exact and the rare ones take the nearest of them: no
// pixel gets a colour the picture does not hold, and the page around the lettering stays clean.
TEST(ImageFileWriterGif, APictureOfManyColoursKeepsItsOwnColoursWithoutDither)
{
    const QImage picture = ManyColours();
    ASSERT_GT(ColoursOf(picture).size(), 256);
    const QImage back = ReadBack(ImageFileWriter::Encode(picture, QStringLiteral("GIF"), 85));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_LE(ColoursOf(back).size(), 256);
    EXPECT_TRUE(ColoursOf(picture).contains(ColoursOf(back)));
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(back.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
}

} // namespace
