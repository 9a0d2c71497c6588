#include "graphs/polar/PolarGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/QtColour.h"
#include "graphs/polar/PolarPainter.h"
#include "graphs/polar/store/PolarGrid.h"
#include "graphs/polar/store/PolarPlot.h"

#include <QPainter>

PolarGraph::PolarGraph(PolarCurveStore& store, const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_store(store)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_store.SetPainter(this);
    connect(&m_store, &PolarCurveStore::HistoryCleared, this, &PolarGraph::HistoryCleared);
    connect(&m_store, &PolarCurveStore::BackgroundPictureRemoved, this, [this] { m_backgroundPicture = QPixmap(); });
}

PolarGraph::~PolarGraph()
{
    m_store.SetPainter(nullptr);
}

TwipsScale PolarGraph::Twips() const
{
    return TwipsScale::FromDpi(logicalDpiX(), logicalDpiY());
}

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

void PolarGraph::PaintBeneathCurves(PolarCurveStore& store)
{
    const TwipsScale twips = Twips();
    const QFont labels = LabelFont();
    const FontTextMeasure measure(labels, twips);
    PolarGraphSettings& s = store.Settings();
    const PolarPlot plot = LayOutPolarPlot(s, twips.ToTwipsX(width()), twips.ToTwipsY(height()), measure);
    s.PlotRadius = plot.Radius;
    s.PlotCenterX = plot.CenterX;
    s.PlotCenterY = plot.CenterY;

    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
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
    paint.Title(s);
    if (!(s.PlotRadius > 0))
        return;
    paint.Grid(s, ComposePolarGrid(s, measure));
    std::vector<const PolarCurve*> traces;
    for (int slot = 0; slot <= store.HistoryPosition(); ++slot)
        traces.push_back(&store.HistorySlot(slot));
    paint.Curves(s, traces, RimReturn::Straight);
}

void PolarGraph::PaintCurves(PolarCurveStore& store)
{
    const PolarGraphSettings& s = store.Settings();
    if (!m_picture.isNull() && s.PlotRadius > 0) {
        QPainter painter(&m_picture);
        std::vector<const PolarCurve*> curves;
        for (int i = 0; i < PolarCurveStore::NumberOfCurves; ++i)
            curves.push_back(&store.Curve(i));
        PolarPainter(painter, Twips()).Curves(s, curves, RimReturn::AlongTheRim);
    }
    // The tooltips follow the current language; they do not show in the picture.
    RefreshToolboxTooltips(m_texts, QString());
    update();
}

void PolarGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), ToQColor(m_store.BackColor()));
    else
        painter.drawImage(0, 0, m_picture);
}

void PolarGraph::resizeEvent(QResizeEvent*)
{
    // An open cursor panel would be closed first; the panel is not built yet.
    m_store.GraphPaint();
    emit Resize();
}

void PolarGraph::showEvent(QShowEvent*)
{
    m_store.GraphPaint();
}
