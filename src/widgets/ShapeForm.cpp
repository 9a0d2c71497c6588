#include "widgets/ShapeForm.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;

} // namespace

std::vector<QRect> ScanPicture(const QImage& picture)
{
    std::vector<QRect> runs;
    if (picture.isNull())
        return runs;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const QRgb transparent = pixels.pixel(0, height - 1) & kColourBits;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && (row[x] & kColourBits) == transparent)
                ++x;
            const int start = x;
            while (x < width && (row[x] & kColourBits) != transparent)
                ++x;
            if (x > start)
                runs.emplace_back(start, y, x - start, 1);
        }
    }
    return runs;
}

QRegion PictureRegion(const QImage& picture)
{
    const std::vector<QRect> runs = ScanPicture(picture);
    QRegion region;
    // The runs are sorted by row and then by column, and never overlap: the banded order that
    // setRects takes at once, where a union per run would grow slower with every row.
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

void ShapeForm(QWidget& form, const QImage& picture) { form.setMask(PictureRegion(picture)); }
