/*
 * Prints a Bode graph to a one-page PDF, reads the page back as a picture or as word positions,
 * and checks where the frame, curves, grid lines and title landed. Tests on the fixture follow one
 * path: fill the store, call GraphPrint, call Finish, then measure the result. Others compare the
 * store and the view before and after a print, since printing borrows both and must hand them back
 * unchanged, even when it throws. The last test skips the PDF and compares the composed print
 * picture with the screen picture, trace by trace.
 */
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/EditAppearance.h"
#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/GraphPrint.h"
#include "graphs/bode/Redrawn.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "platform/PrinterPage.h"
#include "support/FakeLanguageTexts.h"
#include "support/PdfPage.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Declaration order matters here: the store is built from the texts and the graph from both, so
// neither may move above what it refers to.
class BodeGraphPrint : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    FakeLanguageTexts texts;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    BodeGraphPrint()
    {
        // Sized and redrawn once, so the view already holds a screen plot that a print could
        // disturb.
        graph.resize(800, 480);
        graph.Redraw();
    }
    // Gives curve c the same value at all 501 grid points, which makes a horizontal line whose row
    // can be worked out by hand. Black lets the search for dark runs find it.
    void FlatCurve(int c, float value)
    {
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(c, i, value);
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
        store.SetCurveColor(c, RgbColour(0, 0, 0));
    }
};
}

TEST_F(BodeGraphPrint, DefaultsPlaceA150By100PlotCentredThreeLinesDownAndGoOn5mmBelow)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 0; });
    pdf::PdfPage pdf(folder.path());
    ASSERT_NEAR(pdf.Page().WidthMm(), 200, 0.2);
    // The default top edge depends on the line height, so the font is set before measuring and
    // left in place for the print.
    pdf.Page().SetFont("Verdana", 8);
    const double lineTwips = pdf.Page().Measure().TextHeight("0");
    const int topMm = qRound(3 * lineTwips / pdf.Page().TwipsPerMmY());
    // Four zeros ask for the default placement. On a page 200 mm wide a 150 mm plot starts at (200
    // - 150) / 2 = 25 mm and ends at 175 mm, the two sides looked for below.
    graph.GraphPrint(pdf.Page(), 0, 0, 0, 0, true, 0, false, false);
    EXPECT_EQ(pdf.Page().CurrentX(), 0);
    EXPECT_NEAR(pdf.Page().CurrentY() / pdf.Page().TwipsPerMmY(), topMm + 100 + 5, 0.05);
    pdf.Finish();

    const QImage page = pdf.Picture();
    ASSERT_FALSE(page.isNull());
    // Print positions count from the margin but the picture shows the whole sheet, so MarginMm is
    // added before converting to pixels.
    const int middleRow = qRound((pdf::MarginMm + topMm + 50) * pdf::PixelsPerMm);
    const auto across = pdf::DarkRuns(page, middleRow, true);
    ASSERT_EQ(across.size(), 2u); // the two sides of the frame, nothing else
    EXPECT_NEAR(across[0].first, (pdf::MarginMm + 25) * pdf::PixelsPerMm, 5);
    EXPECT_NEAR(across[1].first, (pdf::MarginMm + 175) * pdf::PixelsPerMm, 8);
    const int middleColumn = qRound((pdf::MarginMm + 100) * pdf::PixelsPerMm);
    const auto down = pdf::DarkRuns(page, middleColumn, false);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_NEAR(down[0].first, (pdf::MarginMm + topMm) * pdf::PixelsPerMm, 5);
    EXPECT_NEAR(down[1].first, (pdf::MarginMm + topMm + 100) * pdf::PixelsPerMm, 8);
}

TEST_F(BodeGraphPrint, PensPrintAsWideAsTheyShow)
{
    // 15 screen twips a pixel over 2.4 printer twips: a 1-pixel curve and a 1-pixel grid line
    // print 6 pixels wide.
    FlatCurve(0, 77); // clear of the horizontal grid lines, every 5 dB
    pdf::PdfPage pdf(folder.path());
    graph.GraphPrint(pdf.Page(), 20, 20, 150, 100, false, 1, false, false);
    pdf.Finish();
    const QImage page = pdf.Picture();
    // A column between the vertical grid lines crosses the curve 46 mm below the top.
    const int column = qRound((pdf::MarginMm + 20 + 150 * 0.77) * pdf::PixelsPerMm);
    const auto runs = pdf::DarkRuns(page, column, false);
    // The 100 mm plot height spans 50 dB, or 2 mm per dB: 77 lies 23 dB below the top value of
    // 100, hence 46 mm.
    const int curveRow = qRound((pdf::MarginMm + 20 + 46) * pdf::PixelsPerMm);
    // The width is checked only inside the loop, so without this flag a curve that never printed
    // would pass unnoticed.
    bool curveFound = false;
    for (const auto& [first, length] : runs) {
        if (std::abs(first + length / 2 - curveRow) <= 3) {
            curveFound = true;
            EXPECT_NEAR(length, 6, 1);
        }
    }
    EXPECT_TRUE(curveFound);
    // The decade line at 200 Hz, a third of the way across a three-decade axis.
    const int row = qRound((pdf::MarginMm + 20 + 13) * pdf::PixelsPerMm);
    // Horizontal grid lines come every 5 dB, or 10 mm; 13 mm below the top runs between two of
    // them and well above a curve at 46 mm.
    const auto across = pdf::DarkRuns(page, row, true);
    const double decade = (pdf::MarginMm + 20 + 50) * pdf::PixelsPerMm;
    bool gridFound = false;
    for (const auto& [first, length] : across)
        if (std::abs(first + length / 2.0 - decade) <= 8) {
            gridFound = true;
            EXPECT_NEAR(length, 6, 1);
        }
    EXPECT_TRUE(gridFound);
}

TEST_F(BodeGraphPrint, WithoutGridOnlyTheFrameCanPrintAndWithoutBorderNotEvenThat)
{
    for (const bool border : {true, false}) {
        pdf::PdfPage pdf(folder.path());
        graph.GraphPrint(pdf.Page(), 20, 20, 150, 100, border, 0, false, false);
        pdf.Finish();
        const QImage page = pdf.Picture();
        // Halfway down the plot: 20 mm to its top plus half of its 100 mm height. No curve is
        // enabled, so only the two frame sides can cross this row.
        const auto across = pdf::DarkRuns(page, qRound((pdf::MarginMm + 70) * pdf::PixelsPerMm), true);
        EXPECT_EQ(across.size(), border ? 2u : 0u) << border;
    }
}

TEST_F(BodeGraphPrint, ThePrintTitleIsCentredOnThePage)
{
    store.SetTitle("Screen");
    store.SetPrintTitle("Printed");
    pdf::PdfPage pdf(folder.path());
    // The plot covers 10 to 110 mm, so its own middle is far left of the page's; a title centred
    // on the plot would fail the check.
    graph.GraphPrint(pdf.Page(), 10, 30, 100, 60, true, 2, true, true);
    pdf.Finish();
    EXPECT_TRUE(pdf.WordBox("Screen").isNull());
    const QRectF title = pdf.WordBox("Printed");
    ASSERT_FALSE(title.isNull());
    EXPECT_NEAR(title.center().x(), 595.276 / 2, 3); // the middle of an A4 page in points
    EXPECT_LT(title.bottom(), (pdf::MarginMm + 30) / 25.4 * 72);
}

TEST_F(BodeGraphPrint, LeavesTheSettingsThePlotAndThePictureAsTheyWere)
{
    FlatCurve(0, 75);
    graph.Redraw();
    // A copy, not a reference: it has to keep the old values while the store is changed during the
    // print.
    const BodeGraphSettings before = store.Settings();
    const BodeView& view = graph.View();
    const QRect plotBefore(QPoint(view.GraphX1(), view.GraphY1()), QPoint(view.GraphX2(), view.GraphY2()));
    const auto pointsBefore = view.PointX(store);
    const QImage picture = graph.Picture();
    pdf::PdfPage pdf(folder.path());
    graph.GraphPrint(pdf.Page(), 0, 0, 0, 0, false, 0, false, false);
    pdf.Finish();

    const BodeGraphSettings& after = store.Settings();
    EXPECT_EQ(after.GridStyle, before.GridStyle);
    EXPECT_EQ(after.BorderVisible, before.BorderVisible);
    EXPECT_EQ(after.TitleVisible, before.TitleVisible);
    EXPECT_EQ(after.ScaleVisible, before.ScaleVisible);
    EXPECT_EQ(QRect(QPoint(view.GraphX1(), view.GraphY1()), QPoint(view.GraphX2(), view.GraphY2())), plotBefore);
    EXPECT_EQ(view.PointX(store), pointsBefore);
    EXPECT_EQ(graph.Picture(), picture);
}

TEST_F(BodeGraphPrint, AFailingStepStillRestoresTheSettings)
{
    // Line heights still work and the first request for a text width throws, so the print breaks
    // off partway through.
    class FailingMeasure : public TextMeasure
    {
    public:
        double TextWidth(const QString&) const override { throw std::runtime_error("printer gone"); }
        double TextHeight(const QString&) const override { return 200; }
    };
    const BodeGraphSettings before = store.Settings();
    const std::int32_t rightBefore = graph.View().GraphX2();
    const auto pointsBefore = graph.View().PointX(store);
    pdf::PdfPage pdf(folder.path());
    // The free function is called because it accepts a measure from outside; the braces hold the
    // same placement and options as the member call. Grid style 0 differs from the store's 2, so a
    // missed restore would show.
    EXPECT_THROW(GraphPrint(store, graph.View(), graph.Twips(), pdf.Page(), FailingMeasure(),
                            {0, 0, 0, 0, false, 0, true, true}),
                 std::runtime_error);
    pdf.Finish();
    EXPECT_EQ(store.Settings().GridStyle, before.GridStyle);
    EXPECT_EQ(graph.View().GraphX2(), rightBefore);
    EXPECT_EQ(store.Settings().BorderVisible, before.BorderVisible);
    EXPECT_EQ(graph.View().PointX(store), pointsBefore);
}

TEST_F(BodeGraphPrint, AnInactivePainterPrintsNothing)
{
    // Never begun on a device, so it stays inactive.
    QPainter idle;
    PrinterPage page(idle);
    graph.GraphPrint(page, 0, 0, 0, 0, true, 2, true, true);
    EXPECT_EQ(page.CurrentY(), 0);
    EXPECT_EQ(store.Settings().GridStyle, 2);
}

TEST(BodePrintPicture, PrintsSmoothedTracesInTheScreenBlocksAndTheNewestTraceToo)
{
    FakeLanguageTexts texts;
    BodeCurveStore store(texts);
    for (int i = 0; i <= 500; ++i)
        store.SetCurves(0, i, 60 + (i % 7));
    store.SetCurveEnabled(0, true);
    store.SetCurveVisible(0, true);
    store.SetCurvePermanent(0, true);
    store.SetCurveSmoothing(0, true);
    store.SetSmoothing(3);
    const FixedTextMeasure measure;
    BodeView view;
    // Each reported redraw captures one trace, which leaves the position at 2, the index of the
    // newest.
    for (int k = 0; k < 3; ++k) {
        store.SetCurvesChanged(true);
        Redrawn(store, view, measure, 12000, 7200);
    }
    // A redraw draws the traces it found before capturing, so the third one is first seen here.
    // Nothing was reported, so nothing is added and the screen shows position + 1 traces, as the
    // paper should.
    const BodePicture screen = Redrawn(store, view, measure, 12000, 7200);
    const int fade = view.Fade();
    const int position = store.HistoryPosition();
    ASSERT_GE(position, 2);

    const BodePrintFrame frame{11906, 1000, 9000, 1000, 6669, 6.25f};
    const BodeView page = PrintView(view, frame);
    const BodePicture paper = ComposePrint(store, page, PreparePrint(store, page), measure, frame);
    // A screen redraw lowers the fade counter and may capture; a print must do neither.
    EXPECT_EQ(view.Fade(), fade);
    EXPECT_EQ(store.HistoryPosition(), position);
    ASSERT_EQ(paper.History.size(), static_cast<std::size_t>(position + 1));
    for (std::size_t k = 0; k < paper.History.size(); ++k) {
        ASSERT_EQ(paper.History[k].Runs.size(), screen.History[k].Runs.size());
        // Equal point counts mean the paper steps over the same grid points as the screen,
        // whatever the plot's width.
        EXPECT_EQ(paper.History[k].Runs[0].size(), screen.History[k].Runs[0].size()) << k;
        // 15 screen twips over 2.4 printer twips is the frame's 6.25, which comes out as a whole
        // width of 6.
        EXPECT_EQ(paper.History[k].Width, 6);
    }
}
