/*
 * Prints diagrams onto a PDF page and measures what arrives there. GraphPrint draws on the page
 * and Finish() closes it, and only then is the page read back as an image or searched for words.
 * Lines and curves are found as runs of dark pixels along one row or column, labels and titles by
 * the box of their word. Positions are millimetres of the printable area, so the helpers add or
 * subtract the margin.
 */
#include "graphs/polar/PolarGraph.h"
#include "support/FakeLanguageTexts.h"
#include "support/Patience.h"
#include "support/PdfPage.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A PDF point is 1/72 inch and an inch is 25.4 mm, which makes about 2.83 points to the
// millimetre.
constexpr double PointsPerMm = 72 / 25.4;

// A vertical polar diagram (-90..90, levels 50..100) in black on white, printed on a PDF page.
class PolarGraphPrint : public ::testing::Test
{
protected:
    // The order of the members matters: the store is built on the texts, and the graph on both.
    QTemporaryDir folder;
    FakeLanguageTexts texts;
    PolarCurveStore store{texts};
    PolarGraph graph{store, texts};

    PolarGraphPrint()
    {
        store.SetAngleRange(180);
        store.SetAngleMin(-90);
        // Black makes the lines count as dark in the page's image. These writes go past the
        // setters, so the constructor asks for one paint at its end.
        store.Settings().GridColor = RgbColour(0, 0, 0);
        store.Settings().GridFineColor = RgbColour(0, 0, 0);
        store.Settings().TitleColor = RgbColour(0, 0, 0);
        graph.resize(600, 800);
        graph.GraphPaint();
    }
    // One level at every angle gives an arc of constant radius, whose crossings are easy to
    // compute. The caller still has to report the change with SetCurvesChanged.
    void Curve(int c, float value)
    {
        for (int a = 0; a <= 360; ++a)
            store.SetCurves(c, a, value);
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
        store.SetCurveColor(c, RgbColour(0, 0, 0));
    }
    // Dark runs down a column or across a row given in millimetres of the printable area.
    static std::vector<std::pair<int, int>> Column(const QImage& page, double xMm)
    {
        // The image covers the whole page, margin included. Each run is its first pixel and its
        // length; the last argument selects a row (true) or a column (false).
        return pdf::DarkRuns(page, qRound((pdf::MarginMm + xMm) * pdf::PixelsPerMm), false);
    }
    static std::vector<std::pair<int, int>> Row(const QImage& page, double yMm)
    {
        return pdf::DarkRuns(page, qRound((pdf::MarginMm + yMm) * pdf::PixelsPerMm), true);
    }
    static double Mm(int pixel) { return pixel / pdf::PixelsPerMm - pdf::MarginMm; }
    // The centre of a printed word, in millimetres of the printable area.
    static QPointF WordCentre(const pdf::PdfPage& pdf, const QString& word)
    {
        const QRectF box = pdf.WordBox(word);
        // A word that was not printed gives (-1, -1), outside the printable area, so the position
        // checks on it fail.
        return box.isNull() ? QPointF(-1, -1) : box.center() / PointsPerMm - QPointF(pdf::MarginMm, pdf::MarginMm);
    }
};
}

TEST_F(PolarGraphPrint, TheReportsRectangleHoldsA75mmHalfCircleBelowTheTitleAndRightOfTheLabels)
{
    store.SetPrintTitle("Vertical");
    pdf::PdfPage pdf(folder.path());
    PrinterPage& page = pdf.Page();
    // The font comes before the measuring, because the room for title and labels is reckoned from
    // its text sizes.
    page.SetFont("Verdana", 8);
    const double lineMm = page.Measure().TextHeight("0") / page.TwipsPerMmY();
    const double labelMm = page.Measure().TextWidth("0000") / page.TwipsPerMmX();
    const double titleMm = 4 * page.Measure().TextHeight("0000") / page.TwipsPerMmY();
    page.SetCurrentPosition(0, 30 * page.TwipsPerMmY()); // the last print ended 30 mm down
    // With 0 as its top the print starts two lines below the last one, rounded to whole
    // millimetres: lines of 3.4 mm would give 36.8, so 37.
    const int topMm = qRound(30 + 2 * lineMm);

    // After the page come left, top, width and height in millimetres, then the switch for the
    // frame, the grid mode, and the switches for title and labels.
    graph.GraphPrint(page, 0, 0, 100, 150, true, 0, true, true);
    EXPECT_NEAR(page.CurrentX() / page.TwipsPerMmX(), 50 + 100, 0.01);
    EXPECT_NEAR(page.CurrentY() / page.TwipsPerMmY(), topMm + 150 + 3 * lineMm, 0.01);
    pdf.Finish();

    // A half circle from -90 to 90 opens to the right, so its centre stands at the left edge,
    // moved in by the label's width. Its radius is half the height, 75 mm.
    const double cx = 50 + labelMm;
    const double cy = topMm + titleMm + 75;
    const QImage picture = pdf.Picture();
    // The frame's right end, 75 mm right of the centre; nothing else on the centre's row between.
    const auto across = Row(picture, cy);
    bool frame = false;
    // The first run between 10 and 80 mm from the centre must already be the frame, so anything
    // drawn before it fails the test.
    for (const auto& [first, length] : across)
        if (Mm(first) > cx + 10 && Mm(first) < cx + 80) {
            EXPECT_NEAR(Mm(first), cx + 75, 0.3);
            frame = true;
            break;
        }
    EXPECT_TRUE(frame);
    // The labels stand beyond the ends of their own spokes: 90 on top, -90 below.
    const QPointF top = WordCentre(pdf, "90");
    const QPointF bottom = WordCentre(pdf, "-90");
    EXPECT_NEAR(top.x(), cx, 1);
    EXPECT_NEAR(bottom.x(), cx, 1.5);
    // Vertical positions grow downwards, so the upper label has the smaller one.
    EXPECT_LT(top.y(), cy - 75);
    EXPECT_GT(bottom.y(), cy + 75);
    EXPECT_NEAR((top.y() + bottom.y()) / 2, cy, 0.5);
    const QPointF title = WordCentre(pdf, "Vertical");
    EXPECT_NEAR(title.x(), 100, 1);
    EXPECT_NEAR(title.y(), topMm + lineMm / 2, 1);
}

TEST_F(PolarGraphPrint, WithoutTitleAndLabelsTheDiagramStartsAtTheRectanglesCorner)
{
    pdf::PdfPage pdf(folder.path());
    graph.GraphPrint(pdf.Page(), 20, 10, 100, 150, true, 0, false, false);
    pdf.Finish();
    const QImage picture = pdf.Picture();
    // Centre (20, 85): the frame meets the centre's row at 95 mm and the centre's column at 10 mm.
    const auto across = Row(picture, 85);
    ASSERT_FALSE(across.empty());
    EXPECT_NEAR(Mm(across.back().first), 95, 0.3);
    // One millimetre beside the centre's column the circle is only 0.007 mm lower than at its top,
    // far inside the tolerance, and the straight side of the half circle is avoided.
    const auto down = Column(picture, 21);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_NEAR(Mm(down.front().first), 10, 0.3);
    EXPECT_NEAR(Mm(down.back().first + down.back().second), 160, 0.3);
    QProcess text;
    // The "-" sends the text to standard output. Trimming removes the form feed that ends a page.
    text.start("pdftotext", {folder.filePath("page.pdf"), "-"});
    text.waitForFinished(kPatienceMs);
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).trimmed().isEmpty());
}

TEST_F(PolarGraphPrint, GridModesAddSpokesThenMainRingsThenFineRings)
{
    std::vector<std::size_t> crossings;
    // The modes are taken in the order of what they add, not of their numbers: 0 nothing, 3
    // spokes, 1 main rings too, 2 fine rings too.
    for (const int mode : {0, 3, 1, 2}) {
        pdf::PdfPage pdf(folder.path());
        graph.GraphPrint(pdf.Page(), 20, 10, 100, 150, false, mode, false, false);
        pdf.Finish();
        // Halfway out along the centre's row (20, 85) + 37.5 mm.
        crossings.push_back(Column(pdf.Picture(), 57.5).size());
    }
    EXPECT_EQ(crossings[0], 0u);
    EXPECT_GT(crossings[1], crossings[0]);
    EXPECT_GT(crossings[2], crossings[1]);
    EXPECT_GT(crossings[3], crossings[2]);
}

TEST_F(PolarGraphPrint, TheNewestHistorySlotIsLeftToTheCurrentCurves)
{
    // On the scale from 50 to 100 a level of 90 lies 0.8 of 75 mm out, so the trace has a radius
    // of 60 mm.
    Curve(0, 90);
    store.SetCurvePermanent(0, true);
    store.SetCurvesChanged(true);
    store.SetReference(90);          // the maximum 90 is drawn at 90
    store.SetCurveVisible(0, false); // the slots keep their own visibility
    const auto darkRows = [&] {
        pdf::PdfPage pdf(folder.path());
        graph.GraphPrint(pdf.Page(), 20, 10, 100, 150, false, 0, false, false);
        pdf.Finish();
        // At 30 mm beside the centre a circle of 60 mm is crossed about 52 mm above and below it,
        // hence two runs when the trace is printed.
        return Column(pdf.Picture(), 20 + 30).size();
    };
    EXPECT_EQ(darkRows(), 0u);
    // The curve is visible while the second slot is taken and hidden again for printing. The first
    // slot is then no longer the newest, and its trace appears.
    store.SetCurveVisible(0, true);
    store.SetCurvesChanged(true);
    store.SetCurveVisible(0, false);
    EXPECT_EQ(darkRows(), 2u); // slot 0's trace, above and below the centre
}

TEST_F(PolarGraphPrint, AFullCircleHasNoSectorAndNoSpokeOrLabelAt360)
{
    // A black plot colour makes the filled sector show as a dark run.
    store.Settings().GraphBackColor = RgbColour(0, 0, 0);
    const auto print = [&](bool fullCircle) {
        if (fullCircle)
            store.SetAngleRange(360);
        pdf::PdfPage pdf(folder.path());
        graph.GraphPrint(pdf.Page(), 20, 10, 100, 150, false, 0, false, true);
        pdf.Finish();
        // The row runs 10 mm above the centre, with frame and grid off, so that only the filling
        // can darken it.
        return std::pair{Row(pdf.Picture(), 10 + 75 - 10).size(), pdf.WordBox("360").isNull()};
    };
    // The half circle has to be printed first, since the full range stays set in the store.
    const auto [halfRuns, halfNo360] = print(false);
    EXPECT_GE(halfRuns, 1u); // the filled sector
    const auto [fullRuns, fullNo360] = print(true);
    EXPECT_EQ(fullRuns, 0u);
    EXPECT_TRUE(fullNo360);
}

TEST_F(PolarGraphPrint, LeavesTheGraphAndThePageAsTheyWere)
{
    Curve(0, 80);
    store.SetCurvesChanged(true);
    graph.GraphPaint();
    const PolarGraphSettings before = store.Settings();
    const QImage picture = graph.Picture();
    pdf::PdfPage pdf(folder.path());
    PrinterPage& page = pdf.Page();
    // Font, pen and brush get values of their own, so that a print which replaced them without
    // putting them back would show.
    page.SetFont("Times", 14, true);
    page.Painter().setPen(QColor(10, 20, 30));
    page.Painter().setBrush(QColor(40, 50, 60));
    graph.GraphPrint(page, 20, 10, 100, 150, true, 2, true, true);
    EXPECT_EQ(store.Settings(), before);
    EXPECT_EQ(page.Font().family(), "Times");
    EXPECT_EQ(page.Font().pointSizeF(), 14);
    EXPECT_EQ(page.Painter().font().family(), "Times");
    EXPECT_EQ(page.Painter().pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(page.Painter().brush().color(), QColor(40, 50, 60));
    pdf.Finish();
    // A fresh paint has to give the same picture, so nothing of the printed layout may stay behind
    // in the graph.
    graph.GraphPaint();
    EXPECT_EQ(graph.Picture(), picture);
}

TEST_F(PolarGraphPrint, ANullLevelSpanPrintsNoRingsLevelLabelsOrCurves)
{
    // The outermost level is 7 + 6 = 13, the label looked for below.
    store.Settings().RMin = 7;
    store.Settings().RRange = 6;
    Curve(0, 10);
    const auto print = [&] {
        pdf::PdfPage pdf(folder.path());
        pdf.Page().SetFont("Verdana", 8);
        const double labelMm = pdf.Page().Measure().TextWidth("0000") / pdf.Page().TwipsPerMmX();
        graph.GraphPrint(pdf.Page(), 20, 10, 100, 150, false, 1, false, true);
        pdf.Finish();
        return std::pair{pdf.WordBox("13").isNull(), Column(pdf.Picture(), 20 + labelMm + 20).size()};
    };
    const auto [noLabel, crossings] = print();
    EXPECT_FALSE(noLabel);
    // With no span there is no scale to place a level on, so what depends on levels is left out
    // while the angles stay.
    store.Settings().RRange = 0;
    const auto [noLabelNull, crossingsNull] = print();
    EXPECT_TRUE(noLabelNull);
    EXPECT_LT(crossingsNull, crossings);
    EXPECT_GT(crossingsNull, 0u); // the spokes
}
