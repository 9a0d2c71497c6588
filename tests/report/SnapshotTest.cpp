/*
 * Builds small schematics from real controls, renders them with DrawSnapshot and inspects the
 * pixels of the canvas. SchematicBox makes the controls and converts box positions to canvas
 * positions, so the tests can state places in box pixels. The first tests cover which controls are
 * taken, how they overlap and how value boxes are written. The last one sends a box through
 * StampaSchema to a recording surface and checks its place on the page.
 */
#include "RecordingSurface.h"
#include "report/ReportPage.h"
#include "report/ReportSources.h"
#include "report/StampaSchema.h"
#include "support/TestEngine.h"
#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
// A schematic box of 400 × 200 pixels and the controls a schematic is built from, each with its tag.
struct SchematicBox
{
    SchematicBox() { box.resize(400, 200); }

    ImageControl* Picture(const QString& tag, const QRect& place, const QColor& colour)
    {
        QPixmap picture(place.size());
        picture.fill(colour);
        return Picture(tag, place, picture);
    }
    ImageControl* Picture(const QString& tag, const QRect& place, const QPixmap& picture)
    {
        auto* image = new ImageControl(&box);
        // ImageControl keeps its tag in a member, while the other controls made here carry it as a
        // dynamic property named Tag.
        image->Tag = tag;
        image->setPicture(picture);
        image->setGeometry(place);
        return image;
    }
    LineControl* Wire(const QString& tag, const QLine& line)
    {
        auto* wire = new LineControl(&box);
        wire->setProperty("Tag", tag);
        wire->setLine(line);
        return wire;
    }
    QLabel* Label(const QString& tag, const QRect& place, const QString& text, bool opaque)
    {
        auto* label = new QLabel(text, &box);
        label->setProperty("Tag", tag);
        // Background filling is what makes a label hide the things under it.
        label->setAutoFillBackground(opaque);
        label->setGeometry(place);
        return label;
    }
    QLineEdit* ValueBox(const QString& tag, const QRect& place, const QString& text, Qt::Alignment alignment)
    {
        auto* value = new QLineEdit(text, &box);
        value->setProperty("Tag", tag);
        value->setAlignment(alignment);
        value->setGeometry(place);
        return value;
    }

    // Each snapshot starts from a null canvas, so nothing drawn for one kind of marks can show up
    // in the next.
    QImage Snapshot(SnapshotMarks marks)
    {
        QImage canvas;
        DrawSnapshot(canvas, box, marks);
        return canvas;
    }
    // A point of the box on the canvas, which has 15 twips to the pixel.
    QPoint OnCanvas(const QPoint& p) const
    {
        // 15 twips to the pixel means 96 pixels to the inch. On a 96 dpi screen the factor is 1;
        // at 120 dpi it is 0.8, and box position 100 falls on canvas position 80.
        const double k = 96.0 / box.logicalDpiX();
        return {qRound(p.x() * k), qRound(p.y() * k)};
    }
    QColor At(const QImage& canvas, const QPoint& p) const { return canvas.pixelColor(OnCanvas(p)); }
    // Whether anything but white was drawn inside the place.
    bool Drawn(const QImage& canvas, const QRect& place) const
    {
        const QRect r(OnCanvas(place.topLeft()), OnCanvas(place.bottomRight()));
        // QRect corners are inclusive, so the loops run up to and including the bottom row and the
        // right column.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
            }
        }
        return false;
    }

    // Parent of every control made above. Qt deletes them with it, so the returned pointers must
    // not outlive the box.
    QWidget box;
};

// Each control in a cell of its own, 50 × 40 pixels, in a grid of eight columns.
QRect Cell(int i) { return {(i % 8) * 50 + 5, (i / 8) * 40 + 5, 40, 30}; }
} // namespace

TEST(Snapshot, TakesTheVisibleControlsMarkedForItsWindow)
{
    enum Kind { Image, Line, Label, TextBox };
    struct Case
    {
        Kind kind;
        const char* tag;
        bool hidden;
        bool inSchema;
        bool inFilterWindow;
    };
    // For wires and labels, "p" counts in both kinds of snapshot and "P" only in the filter
    // window's. A label tagged "+" or "-" is taken there but "+-" is not, so the tag is matched
    // whole. Hidden controls appear in neither.
    const Case cases[] = {
        {Image, "p", false, true, true},    {Image, "p", true, false, false},   {Image, "CC", false, false, true},
        {Image, "+", false, false, true},   {Image, "", false, false, false},   {Line, "p", false, true, true},
        {Line, "P", false, false, true},    {Line, "p", true, false, false},    {Line, "x", false, false, false},
        {Label, "p", false, true, true},    {Label, "P", false, false, true},   {Label, "+", false, false, true},
        {Label, "-", false, false, true},   {Label, "+-", false, false, false}, {Label, "p", true, false, false},
        {TextBox, "n", false, false, true}, {TextBox, "p", true, false, false}, {TextBox, "", false, false, false},
    };
    SchematicBox s;
    int i = 0;
    for (const Case& c : cases) {
        // The 18 cases fill two rows of eight and two cells of a third. The last, number 17, lands
        // at x 55, y 85, so no control shares a cell with another.
        const QRect place = Cell(i++);
        QWidget* control = nullptr;
        switch (c.kind) {
        case Image:
            control = s.Picture(c.tag, place, Qt::red);
            break;
        case Line:
            // Kept one pixel inside the cell at both ends, so the wire cannot mark a neighbour.
            control = s.Wire(c.tag, QLine(place.left() + 1, place.center().y(), place.right() - 1, place.center().y()));
            break;
        case Label:
            control = s.Label(c.tag, place, QStringLiteral("MM"), false);
            break;
        case TextBox:
            control = s.ValueBox(c.tag, place, QStringLiteral("MM"), Qt::AlignLeft);
            break;
        }
        // The box itself is never shown, so isVisible() is false for all its children. What this
        // sets, and what tells the cases apart, is each control's own hidden flag.
        control->setHidden(c.hidden);
    }
    const QImage schema = s.Snapshot(SnapshotMarks::Schema);
    const QImage filter = s.Snapshot(SnapshotMarks::FilterWindow);
    // Numbering starts again so that each case is checked in the cell its control was given.
    i = 0;
    for (const Case& c : cases) {
        const QRect place = Cell(i++);
        EXPECT_EQ(s.Drawn(schema, place), c.inSchema) << "kind " << c.kind << " tag '" << c.tag << "'";
        EXPECT_EQ(s.Drawn(filter, place), c.inFilterWindow) << "kind " << c.kind << " tag '" << c.tag << "'";
    }
}

TEST(Snapshot, PicturesAreAndedWiresLieOverThemAndOpaqueLabelsHideWhatIsUnder)
{
    SchematicBox s;
    // Red, then a picture white on its left half and green on its right half over it.
    s.Picture("p", QRect(10, 10, 100, 60), Qt::red);
    QPixmap halfGreen(100, 60);
    halfGreen.fill(Qt::white);
    // The temporary painter ends with this statement, so the pixmap is no longer being painted on
    // when it is handed over.
    QPainter(&halfGreen).fillRect(50, 0, 50, 60, Qt::green);
    // It covers x 40 to 139 and turns green at x 90, while the red ends at 109. White keeps all
    // bits of the red; green shares none with it, which gives black from 90 to 109.
    s.Picture("p", QRect(40, 10, 100, 60), halfGreen);
    // A wire across the pictures and under two labels, an opaque and a transparent one.
    s.Wire("p", QLine(0, 40, 399, 40));
    // Both labels are empty, so only their backgrounds can change the pixels tested along the
    // wire.
    s.Label("p", QRect(200, 30, 40, 20), QString(), true);
    s.Label("p", QRect(300, 30, 40, 20), QString(), false);
    const QImage canvas = s.Snapshot(SnapshotMarks::Schema);

    struct Point
    {
        QPoint at;
        QColor colour;
    };
    for (const Point& p : {Point{{30, 20}, Qt::red},     // red alone
                           Point{{60, 20}, Qt::red},     // the white half leaves the red
                           Point{{100, 20}, Qt::black},  // red AND green
                           Point{{130, 65}, Qt::green},  // green alone
                           Point{{30, 40}, Qt::black},   // the wire over the red
                           Point{{220, 40}, Qt::white},  // the wire under the opaque label
                           Point{{320, 40}, Qt::black}}) // the wire under the transparent label
        EXPECT_EQ(s.At(canvas, p.at), p.colour) << p.at.x() << "," << p.at.y();
}

TEST(Snapshot, ValueBoxesPrintFromTheirLeftEdgeWithTheOhmSign)
{
    SchematicBox s;
    s.ValueBox("n", QRect(0, 0, 300, 30), QStringLiteral("Ω"), Qt::AlignRight);
    const QImage canvas = s.Snapshot(SnapshotMarks::FilterWindow);
    EXPECT_TRUE(s.Drawn(canvas, QRect(0, 0, 40, 30)));
    // The box is right-aligned on screen, yet the rest of it must stay white, which also rules out
    // a printed frame.
    EXPECT_FALSE(s.Drawn(canvas, QRect(40, 0, 260, 30)));
}

TEST(Snapshot, PrintedAtTheBoxSizeCentredOnThePageAndTheNextLineOneBoxLower)
{
    TestEngine e;
    const ReportSources sources{e.state, e.engine, e.language, QStringLiteral("english.lng"), {}, nullptr,
                                nullptr, {},       {}};
    // At 96 dpi, 300 pixels are 4500 twips or 79.4 mm, and 1000 pixels are 264.6 mm.
    constexpr double MmPerTwip = 25.4 / 1440.0;
    // A box narrower than the 190 mm of the page, and one of about 265 mm that overhangs it.
    for (const int width : {300, 1000}) {
        SCOPED_TRACE(width);
        RecordingSurface surface;
        ReportPage page(surface);
        ASSERT_TRUE(page.ImpostaPagina(10, 10, 10, 10, 50, 80, 110, QString()));
        page.PrintLine(QStringLiteral("before"));
        // A known starting height, so that the top of the picture can be compared exactly.
        page.SetY(40);
        QImage canvas;
        ReportContext report{page, sources, {}, canvas};
        SchematicBox s;
        s.box.resize(width, 150);
        s.Wire("p", QLine(0, 75, width - 1, 75));
        StampaSchema(report, s.box);

        ASSERT_EQ(surface.pictures.size(), 1u);
        const QRectF place = surface.pictures[0].place;
        const double twipsPerPixel = 1440.0 / s.box.logicalDpiX();
        // The tolerance leaves room for about one pixel of rounding, 0.26 mm at 96 dpi.
        EXPECT_NEAR(place.width(), width * twipsPerPixel * MmPerTwip, 0.3);
        EXPECT_NEAR(place.height(), 150 * twipsPerPixel * MmPerTwip, 0.3);
        EXPECT_DOUBLE_EQ(place.top(), 40.0);
        // The margins, or overhangs, are equal on both sides. At 96 dpi the narrow box runs from
        // about 55.3 to 134.7 mm and the wide one from about -37.3 to 227.3.
        EXPECT_DOUBLE_EQ(-place.left(), place.right() - 190.0);
        EXPECT_EQ(surface.pictures[0].picture, canvas);

        page.PrintLine(QStringLiteral("after"));
        // At 96 dpi the box is 39.7 mm high, so the line after it starts near 79.7.
        EXPECT_DOUBLE_EQ(surface.Find(QStringLiteral("after"))->at.y(), place.bottom());
    }
}
