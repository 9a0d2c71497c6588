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

// More colours than a palette holds: a grey ramp with a colour ramp over it.
QImage ManyColours()
{
    QImage picture(300, 20, QImage::Format_RGB32);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 20; ++y)
            picture.setPixel(x, y, qRgb(x % 256, y * 12, (x / 2) % 256));
    return picture;
}

TEST(ImageFileWriterGif, APictureOfFewColoursComesBackPixelForPixel)
{
    const QImage picture = FewColours();
    const QImage back = ReadBack(ImageFileWriter::Encode(picture, QStringLiteral("gif"), 85));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(back, picture);
}

TEST(ImageFileWriterGif, APictureOfManyColoursIsStillWritten)
{
    const QImage back = ReadBack(ImageFileWriter::Encode(ManyColours(), QStringLiteral("GIF"), 85));
    EXPECT_EQ(back.size(), QSize(300, 20));
}

} // namespace
