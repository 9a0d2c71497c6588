/*
 * Prints the polar graph into a rectangle of a printer page from the same store that holds its
 * curves and settings. The request's modes and the printed plot's geometry are written into the
 * store's own settings, because the grid and curves are drawn from them, and a guard puts the old
 * values back at the end. The work goes from millimetres to twips, then to the plot's layout, then
 * to painting, and last to the position where the caller's printing goes on.
 */
#include "graphs/polar/GraphPrint.h"

#include "base/RoundEven.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/PolarPainter.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarPlot.h"
#include "platform/PrinterPage.h"
#include "widgets/QtColour.h"

#include <QPainter>

namespace {
// Puts the graph's settings back as they were on the screen, and the page's font, pen and brush
// as the caller left them, however the printing ends.
class PrintStateGuard
{
public:
    // Keeps copies of the settings, font, pen and brush but only references to the store and page,
    // so both must outlive the guard.
    PrintStateGuard(PolarCurveStore& store, PrinterPage& page)
        : m_store(store),
          m_settings(store.Settings()),
          m_page(page),
          m_font(page.Font()),
          m_pen(page.Painter().pen()),
          m_brush(page.Painter().brush())
    {}
    ~PrintStateGuard()
    {
        m_store.Settings() = m_settings;
        m_page.SetFont(m_font);
        m_page.Painter().setPen(m_pen);
        m_page.Painter().setBrush(m_brush);
    }
    PrintStateGuard(const PrintStateGuard&) = delete;
    PrintStateGuard& operator=(const PrintStateGuard&) = delete;

private:
    PolarCurveStore& m_store;
    PolarGraphSettings m_settings;
    PrinterPage& m_page;
    QFont m_font;
    QPen m_pen;
    QBrush m_brush;
};
}

// The leading :: picks the free function; without it the name would find this member.
void PolarGraph::GraphPrint(PrinterPage& page, int tLeft, int tTop, int tWidth, int tHeight, bool borderMode,
                            int gridMode, bool titleMode, bool scaleMode)
{
    ::GraphPrint(m_store, Twips(), page, {tLeft, tTop, tWidth, tHeight, borderMode, gridMode, titleMode, scaleMode});
}

void GraphPrint(PolarCurveStore& store, const TwipsScale& screen, PrinterPage& page, PolarPrintRequest request)
{
    if (!page.Active())
        return;
    const PrintStateGuard guard(store, page);
    QPainter& painter = page.Painter();
    const QColor textColour = painter.pen().color();
    PolarGraphSettings& s = store.Settings();
    // Printer pixels per screen pixel: 15 twips on the screen over 1.2 on the printer give 12.5,
    // and the doubled value passed to the painter below is 25.
    const double printScale = screen.TwipsPerPixelX / page.Twips().TwipsPerPixelX;
    s.FrameVisible = request.BorderMode;
    s.GridStyle = static_cast<std::int16_t>(request.GridMode);
    s.TitleVisible = request.TitleMode;
    s.ScaleVisible = request.ScaleMode;

    // The rectangle, in millimetres and then in printer twips.
    const int widthMm = request.tWidth == 0 ? 100 : request.tWidth;
    // A zero left centres the rectangle, so the width must be settled first: 100 mm on a page of
    // 210 mm starts at 55 mm.
    const int leftMm = request.tLeft == 0 ? RoundEven((page.WidthMm() - widthMm) / 2.0) : request.tLeft;
    int topMm = request.tTop;
    // A zero top starts two lines below the page's current position, which is moved on the way.
    if (topMm == 0) {
        page.NewLine();
        page.NewLine();
        topMm = RoundEven(page.CurrentY() / page.TwipsPerMmY());
    }
    const int heightMm = request.tHeight == 0 ? 150 : request.tHeight;
    const double left = page.TwipsPerMmX() * leftMm;
    const double top = page.TwipsPerMmY() * topMm;
    const double width = page.TwipsPerMmX() * widthMm;
    const double height = page.TwipsPerMmY() * heightMm;

    page.SetFont(QStringLiteral("Verdana"), 8);
    const TextMeasure& measure = page.Measure();
    const QString sample = QStringLiteral("0000");
    const double titleSpace = request.TitleMode ? 4 * measure.TextHeight(sample) : 0;
    const double labelWidth = request.ScaleMode ? measure.TextWidth(sample) : 0;
    const PolarPlot plot = LayOutPrintedPlot(s, left, top, width, height, titleSpace, labelWidth);
    // The grid and the curves get the printed geometry through the settings, so these four are set
    // before either is composed or drawn.
    s.PlotRadius = plot.Radius;
    s.PlotCenterX = plot.CenterX;
    s.PlotCenterY = plot.CenterY;
    s.RMax = s.RMin + s.RRange;

    painter.save();
    painter.setFont(page.Font());
    PolarPainter paint(painter, page.Twips(), {RoundEven(2 * printScale), printScale, textColour});
    // From here on each part is painted over the earlier ones: background, title, grid, border,
    // history, then the current curves on top.
    paint.PrintedBackground(s);
    if (request.TitleMode) {
        painter.setPen(ToQColor(s.TitleColor));
        paint.Text({s.PrintTitle, QPointF(left + (width - measure.TextWidth(s.PrintTitle)) / 2, top)});
    }
    paint.Grid(s, ComposePolarGrid(s, measure, PrintedSpokes()));
    if (request.BorderMode) {
        painter.setPen(QPen(ToQColor(s.GridColor), 1));
        paint.Arc(s.PlotCenterX, s.PlotCenterY, s.PlotRadius, static_cast<float>(s.AngleMin), s.AngleMax);
    }
    // The history without its newest slot, which stands for the current curves.
    std::vector<const PolarCurve*> traces;
    // A history position of 3 gives slots 0, 1 and 2; a position of 0 gives none.
    for (int slot = 0; slot < store.HistoryPosition(); ++slot)
        traces.push_back(&store.HistorySlot(slot));
    paint.Curves(s, traces, RimReturn::Straight);
    std::vector<const PolarCurve*> curves;
    for (int i = 0; i < PolarCurveStore::NumberOfCurves; ++i)
        curves.push_back(&store.Curve(i));
    paint.Curves(s, curves, RimReturn::Straight);
    painter.restore();

    page.SetCurrentPosition(0, top + height);
    for (int line = 0; line < 3; ++line)
        page.NewLine();
    // Sets x to the rectangle's right edge and keeps the y reached by the three new lines below
    // it.
    page.SetCurrentPosition(left + width, page.CurrentY());
}
