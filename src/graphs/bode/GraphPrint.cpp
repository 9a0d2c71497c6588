/*
 * Prints a Bode graph on a printer page in a rectangle given in millimetres. The member function
 * hands its own store, view and screen scale to the free function, which does the work. That one
 * puts the print switches into the store for the time of the printing, turns the rectangle into a
 * frame in twips, and takes it through view, preparation and composition to the painter. A guard
 * restores the store's appearance on every way out.
 */
#include "graphs/bode/GraphPrint.h"

#include "base/RoundEven.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/BodePainter.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "platform/PrinterPage.h"

#include <QPainter>

namespace {
// Puts the look back as it was on the screen, however the printing ends: printing changes nothing
// else of the settings, and lays its plot out in a view of its own.
class ScreenLookGuard
{
public:
    // Copies the look when built, so it has to exist before the first SetAppearance of the
    // printing.
    explicit ScreenLookGuard(BodeCurveStore& store) : m_store(store), m_look(store.Appearance()) {}
    ~ScreenLookGuard() { m_store.SetAppearance(m_look); }
    ScreenLookGuard(const ScreenLookGuard&) = delete;
    ScreenLookGuard& operator=(const ScreenLookGuard&) = delete;

private:
    BodeCurveStore& m_store;
    BodeAppearance m_look;
};
}

// The leading :: is needed, as the plain name would find this member again.
void BodeGraph::GraphPrint(PrinterPage& page, int lLeft, int lTop, int lWidth, int lHeight, bool borderMode,
                           int gridMode, bool titleMode, bool scaleMode)
{
    ::GraphPrint(m_store, m_view, Twips(), page, page.Measure(),
                 {lLeft, lTop, lWidth, lHeight, borderMode, gridMode, titleMode, scaleMode});
}

void GraphPrint(BodeCurveStore& store, const BodeView& view, const TwipsScale& screen, PrinterPage& page,
                const TextMeasure& measure, BodePrintRequest request)
{
    if (!page.Active())
        return;
    const ScreenLookGuard guard(store);
    // Printer pixels to one screen pixel: 15 twips on the screen against 2.4 on the page give
    // 6.25.
    const float lineWidthFactor = static_cast<float>(screen.TwipsPerPixelX / page.Twips().TwipsPerPixelX);
    BodeAppearance look = store.Appearance();
    look.BorderVisible = request.BorderMode;
    look.GridStyle = request.GridMode;
    look.TitleVisible = request.TitleMode;
    look.ScaleVisible = request.ScaleMode;
    store.SetAppearance(look);
    int lLeft = request.lLeft;
    int lTop = request.lTop;
    int lWidth = request.lWidth;
    int lHeight = request.lHeight;

    page.SetFont(QStringLiteral("Verdana"), 8);
    const double printableWidthMm = page.WidthMm();
    const double twipsPerMmX = page.TwipsPerMmX();
    const double twipsPerMmY = page.TwipsPerMmY();
    if (lWidth == 0)
        lWidth = 150;
    if (lHeight == 0)
        lHeight = 100;
    // A printable width of 210 mm and a plot of 150 mm give a left edge of 30 mm.
    if (lLeft == 0)
        lLeft = RoundEven((printableWidthMm - lWidth) / 2.0);
    if (lTop == 0) {
        for (int line = 0; line < 3; ++line)
            page.NewLine();
        lTop = RoundEven(page.CurrentY() / twipsPerMmY);
    }

    BodePrintFrame frame;
    frame.PrintableWidth = page.WidthTwips();
    frame.GraphX1 = RoundEven(lLeft * twipsPerMmX);
    // Measured from the rounded left edge: at 56.69 twips per mm, 30 mm becomes 1701 and a width
    // of 150 mm ends at 10205.
    frame.GraphX2 = RoundEven(frame.GraphX1 + lWidth * twipsPerMmX);
    frame.GraphY1 = RoundEven(lTop * twipsPerMmY);
    frame.GraphY2 = RoundEven(frame.GraphY1 + lHeight * twipsPerMmY);
    frame.LineWidthFactor = lineWidthFactor;
    const BodeView paper = PrintView(view, frame);
    const PreparedRedraw prepared = PreparePrint(store, paper);
    const BodePicture picture = ComposePrint(store, paper, prepared, measure, frame);

    QPainter& painter = page.Painter();
    painter.save();
    painter.setFont(page.Font());
    PaintBodePicture(painter, picture, page.Twips(), BodeSurface::Paper);
    painter.restore();
    page.SetCurrentPosition(0, frame.GraphY2 + 5 * twipsPerMmY);
}
