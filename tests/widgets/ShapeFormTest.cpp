/*
 * Checks how a picture becomes a window's shape: pixels with the colour of the bottom-left pixel
 * are cut, and the rest are kept as one-pixel-high runs. Pictures are written as rows of
 * characters, ScanPicture's rectangles are compared run by run, and the last test compares the
 * window's mask with the region of those runs.
 */
#include "widgets/ShapeForm.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture drawn in characters, top row first: each character its own colour.
QImage PictureOfRows(const std::vector<const char*>& rows)
{
    // Needs at least one row, and rows as long as the first, whose length sets the width for them
    // all.
    const int width = int(strlen(rows.front()));
    QImage picture(width, int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int c = static_cast<unsigned char>(rows[y][x]);
            // Red is the character code itself, so two different characters never share a colour.
            // '.' is 46 and gives (46, 209, 66).
            picture.setPixel(x, y, qRgb(c, 255 - c, (c * 7) & 0xFF));
        }
    }
    return picture;
}

struct PixelRun
{
    int x, y, width;
    bool operator==(const PixelRun&) const = default;
};

// Checks that each rectangle is one pixel high before dropping the height. The scan's order is
// kept, so it is compared too.
std::vector<PixelRun> Runs(const QImage& picture)
{
    std::vector<PixelRun> runs;
    for (const QRect& r : ScanPicture(picture)) {
        EXPECT_EQ(r.height(), 1);
        runs.push_back({r.x(), r.y(), r.width()});
    }
    return runs;
}

TEST(ShapeForm, CutsTheBottomLeftColourWhereverItLies)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> rows;
        std::vector<PixelRun> runs;
    };
    // Runs go from the top row down and left to right. A run joins neighbours of different
    // colours: "#.#a" gives {0, 0, 1} and {2, 0, 2}, the second closed by the end of the row.
    const std::vector<Case> cases = {
        {"scattered holes, last column kept",
         {"#.#a", "....", "a.b#", ".a.b"},
         {{0, 0, 1}, {2, 0, 2}, {0, 2, 1}, {2, 2, 2}, {1, 3, 1}, {3, 3, 1}}},
        {"cut colour only at the bottom-left corner", {"abc", "cab", ".cc"}, {{0, 0, 3}, {0, 1, 3}, {1, 2, 2}}},
        {"fully cut rows add nothing", {"...", "...", "..."}, {}},
        {"a run at each end of a row", {"ab..ba", "......"}, {{0, 0, 2}, {4, 0, 2}}},
        {"one pixel", {"."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Runs(PictureOfRows(c.rows)), c.runs);
    }
}

TEST(ShapeForm, ComparesRedGreenAndBlueOnly)
{
    // The format must hold alpha, or the first two pixels would be stored alike and the test would
    // show nothing.
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 20, 30, 0));   // the transparent colour, see-through
    picture.setPixel(1, 0, qRgba(10, 20, 30, 255)); // the same colour, opaque: cut as well
    picture.setPixel(2, 0, qRgba(10, 20, 31, 0));   // one step of blue away: kept
    EXPECT_EQ(Runs(picture), (std::vector<PixelRun>{{2, 0, 1}}));
    // A null picture has no bottom-left pixel to read and must give no runs.
    EXPECT_TRUE(Runs(QImage()).empty());
}

TEST(ShapeForm, GivesTheWindowTheRegionOfTheRuns)
{
    const QImage picture = PictureOfRows({"..##", "####", ".#.."});
    QWidget window;
    // The same size as the picture, so mask and picture match pixel for pixel.
    window.resize(4, 3);
    ShapeForm(window, picture);
    QRegion expected;
    for (const QRect& r : {QRect(2, 0, 2, 1), QRect(0, 1, 4, 1), QRect(1, 2, 1, 1)})
        expected += r;
    EXPECT_EQ(window.mask(), expected);
    EXPECT_EQ(PictureRegion(picture), expected);
}

} // namespace
