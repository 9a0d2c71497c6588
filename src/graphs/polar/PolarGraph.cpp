#include "graphs/polar/PolarGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/common/TextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarPainter.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarPlot.h"
#include "widgets/QtColour.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {
// The title's top, and the least distance from the left edge it moves to where it is long.
constexpr double kTitleTop = 120;
constexpr double kTitleLeftMost = 120;
} // namespace

PolarGraph::PolarGraph(PolarCurveStore& store, const LanguageTexts& texts, QWidget* parent)
    : InteractiveGraph(texts, parent),
      m_store(store)
{
    m_store.SetPainter(this);
    connect(&m_store, &PolarCurveStore::HistoryCleared, this, &PolarGraph::HistoryCleared);
    connect(&m_store, &PolarCurveStore::BackgroundPictureRemoved, this, [this] { m_backgroundPicture = QPixmap(); });
    m_panel->SetFramed(true);
    m_panel->PositionBox().SetUnit(QStringLiteral(" deg"));
    BuildMenu();
}

PolarGraph::~PolarGraph() { m_store.SetPainter(nullptr); }

QSize PolarGraph::PaintSize() const { return m_exportSize.isValid() ? m_exportSize : size(); }

QFont PolarGraph::LabelFont() const
{
    QFont labels = font();
    labels.setBold(false);
    return labels;
}

void PolarGraph::SetBackgroundPicture(const QPixmap& picture)
{
    m_backgroundPicture = picture;
    m_store.BackgroundPictureSet();
}

QRectF PolarGraph::DiagramBoundsFor(int widthTwips, int heightTwips) const
{
    const TextMeasure& measure = LabelMeasure(LabelFont());
    PolarGraphSettings s = m_store.Settings();
    const PolarPlot plot = LayOutPolarPlot(s, widthTwips, heightTwips, measure);
    if (!(plot.Radius > 0))
        return {};
    s.PlotRadius = plot.Radius;
    s.PlotCenterX = plot.CenterX;
    s.PlotCenterY = plot.CenterY;
    return PolarGridBounds(s, measure);
}

QRectF PolarGraph::ToolboxPlaceFor(int widthTwips)
{
    return {static_cast<double>(widthTwips - ToolboxStrip::WidthTwips - 90), 60, ToolboxStrip::WidthTwips,
            ToolboxStrip::HeightTwips};
}

void PolarGraph::PaintBeneathCurves(PolarCurveStore& store)
{
    const TwipsScale twips = Twips();
    const QFont labels = LabelFont();
    const TextMeasure& measure = LabelMeasure(labels);
    PolarGraphSettings& s = store.Settings();
    const QSize logical = PaintSize();
    const PolarPlot plot = LayOutPolarPlot(s, twips.ToTwipsX(logical.width()), twips.ToTwipsY(logical.height()),
                                           measure);
    s.PlotRadius = plot.Radius;
    s.PlotCenterX = plot.CenterX;
    s.PlotCenterY = plot.CenterY;

    // A diagram its window keeps out of sight (on a tab not shown) is drawn when it shows
    // (showEvent): laying out and drawing its grid at every change of the curves was most of the
    // cost of a step in a filter window, for a picture no one saw. An export draws it wherever it
    // stands, and so does a diagram that is a window of its own.
    m_pictureDue = !isWindow() && !isVisibleTo(window()) && !m_exportSize.isValid();
    if (m_pictureDue)
        return;
    const qreal ratio = m_exportSize.isValid() ? 1.0 : devicePixelRatioF();
    const QSize pixels = logical * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    if (m_picture.isNull())
        return;
    QPainter painter(&m_picture);
    painter.setFont(labels);
    PolarPainter paint(painter, twips);
    paint.Background(s);
    // On screen the title ends before the toolbox, which stands over the picture; an exported
    // picture has no toolbox.
    const double titleLeft = s.PlotCenterX;
    const double titleEnd = m_exportSize.isValid() ? std::numeric_limits<double>::max()
                                                   : ToolboxPlaceFor(twips.ToTwipsX(logical.width())).left();
    const PolarLabel title = PlacePolarTitle(s.Title, titleLeft, kTitleTop, kTitleLeftMost, titleEnd, measure);
    const QRect titlePlace = paint.Title(s, title);
    const PolarGrid grid = s.PlotRadius > 0 ? ComposePolarGrid(s, measure) : PolarGrid{};
    if (!m_exportSize.isValid())
        m_paintedTexts = ScreenTexts(titlePlace, grid, QFontMetrics(labels), twips);
    if (!(s.PlotRadius > 0))
        return;
    paint.Grid(s, grid);
    std::vector<const PolarCurve*> traces;
    for (int slot = 0; slot <= store.HistoryPosition(); ++slot)
        traces.push_back(&store.HistorySlot(slot));
    paint.Curves(s, traces, RimReturn::Straight);
}

std::vector<PaintedTexts::Text> PolarGraph::PaintedTextPlaces() const { return m_paintedTexts; }

std::vector<PaintedTexts::Text> PolarGraph::ScreenTexts(const QRect& titlePlace, const PolarGrid& grid,
                                                        const QFontMetrics& metrics, const TwipsScale& twips) const
{
    std::vector<Text> texts;
    const QString& whole = m_store.Settings().Title;
    if (!titlePlace.isEmpty())
        texts.push_back(
            {whole, QRect(titlePlace.topLeft(), QSize(metrics.horizontalAdvance(whole), metrics.height()))});
    for (const std::vector<PolarLabel>* labels : {&grid.AngleLabels, &grid.LevelLabels})
        for (const PolarLabel& label : *labels) {
            const QRect place(QPoint(static_cast<int>(twips.ToPixelsX(label.TopLeft.x())),
                                     static_cast<int>(twips.ToPixelsY(label.TopLeft.y()))),
                              QSize(metrics.horizontalAdvance(label.Text), metrics.height()));
            // The centre's level is drawn twice on one spot, on the first angle and its mirror.
            if (std::none_of(texts.begin(), texts.end(), [&](const Text& t) { return t.place == place; }))
                texts.push_back({label.Text, place});
        }
    return texts;
}

void PolarGraph::PaintCurves(PolarCurveStore& store)
{
    const PolarGraphSettings& s = store.Settings();
    if (!m_pictureDue && !m_picture.isNull() && s.PlotRadius > 0) {
        QPainter painter(&m_picture);
        std::vector<const PolarCurve*> curves;
        for (int i = 0; i < PolarCurveStore::NumberOfCurves; ++i)
            curves.push_back(&store.Curve(i));
        PolarPainter(painter, Twips()).Curves(s, curves, RimReturn::AlongTheRim);
    }
    PlaceToolbox();
    // The tooltips follow the current language; they do not show in the picture.
    RefreshTooltips(QString());
    if (!m_panel->isHidden())
        SetCursorAngle(m_store.CursorAngle());
    update();
}

void PolarGraph::PlaceToolbox()
{
    const TwipsScale twips = Twips();
    const QRectF place = ToolboxPlaceFor(ToTwipsX(width()));
    m_toolbox->move(twips.RoundToPixelsX(place.left()), twips.RoundToPixelsY(place.top()));
}

void PolarGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), ToQColor(m_store.BackColor()));
    else
        painter.drawImage(0, 0, m_picture);
    if (m_cursorLineVisible) {
        // The cursor stands over the picture, never in it: exports and the panel's backdrop
        // show the diagram alone.
        QPen dotted(ToQColor(m_store.CursorColor()), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawLine(CursorLinePixels());
    }
    DrawFocusMarkOver(painter, m_store.BackColor());
}

void PolarGraph::resizeEvent(QResizeEvent*)
{
    if (m_cursorLineVisible)
        HideCursorPanel();
    m_store.GraphPaint();
    emit Resize();
}

void PolarGraph::showEvent(QShowEvent*)
{
    HideCursorPanel();
    m_store.GraphPaint();
}
