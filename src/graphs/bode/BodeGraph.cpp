#include "graphs/bode/BodeGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/bode/BodePainter.h"
#include "graphs/bode/HistoryRest.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/painting/CursorLine.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "widgets/QtColour.h"
#include "widgets/ReachCheck.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <utility>

namespace {
ControlExtent ExtentOf(const QWidget& widget, const TwipsScale& twips)
{
    const FontTextMeasure measure(widget.font(), twips);
    const QSize size = widget.size().isValid() && !widget.size().isEmpty() ? widget.size() : widget.sizeHint();
    return {RoundEven(twips.ToTwipsX(size.width())), RoundEven(twips.ToTwipsY(size.height())),
            measure.TextWidth(QStringLiteral("0000")), measure.TextHeight(QStringLiteral("0000"))};
}
}

BodeGraph::BodeGraph(BodeCurveStore& store, const LanguageTexts& texts, QWidget* parent)
    : InteractiveGraph(texts, parent),
      m_store(store),
      m_cursorLine(new CursorLine(this)),
      m_settleTimer(new QTimer(this))
{
    // Its scales are texts: a graph cut at an edge or covered loses them.
    setProperty(kPaintsTextsProperty, true);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setObjectName(QLatin1String(kHistoryRestTimerName));
    m_panel->PositionBox().SetUnit(QStringLiteral(" Hz"));
    connect(m_settleTimer, &QTimer::timeout, this, &BodeGraph::SettleHistoryInTurn);
    m_view.AdoptExtent(ExtentOf(*this, TwipsScale::FromDpi(logicalDpiX(), logicalDpiY())));
    connect(&m_store, &BodeCurveStore::RedrawRequested, this, &BodeGraph::Redraw);
    connect(&m_store, &BodeCurveStore::HistoryCleared, this, &BodeGraph::HistoryCleared);
    connect(&m_store, &BodeCurveStore::BackgroundPictureCleared, this, [this] { m_backgroundPicture = QPixmap(); });
    connect(&m_store, &BodeCurveStore::ToolBoxShown, m_toolbox, &QWidget::setVisible);
    BuildMenu();
}

BodeGraph::~BodeGraph() = default;

void BodeGraph::setPicture(const QPixmap& picture)
{
    m_backgroundPicture = picture;
    m_store.BackgroundPictureSet();
}

void BodeGraph::Redraw()
{
    if (m_redrawInProgress || m_store.NoPaint()) {
        m_store.SetNoPaint(false);
        return;
    }
    RedrawOnce();
    if (m_view.CurvesReportPending(m_store)) {
        // Curves were reported after this redraw had drawn and captured its curves: show and
        // capture them now rather than lose the report.
        m_view.AskCapture();
        RedrawOnce();
    }
}

QFont BodeGraph::LabelFont() const
{
    QFont font = this->font();
    font.setBold(false);
    return font;
}

QImage BodeGraph::Render(QSize pixels, qreal ratio, bool keepHistoryLayer)
{
    const TwipsScale twips = Twips();
    const QSize logical = (QSizeF(pixels) / ratio).toSize();
    const QFont font = LabelFont();
    const TextMeasure& measure = LabelMeasure(font);
    const std::int32_t width = ToTwipsX(logical.width());
    const std::int32_t height = ToTwipsY(logical.height());
    const PreparedRedraw prepared = PrepareRedraw(m_store, m_view, measure, width, height);
    const BodeCurveStore& store = m_store;
    if (!keepHistoryLayer)
        return Paint({ComposeRedraw(store, m_view, prepared, measure, width, height), 0, twips, font}, nullptr, pixels,
                     ratio, false);

    const QImage* layer = m_history.LayerFor(store, m_view, prepared, twips, pixels, ratio);
    PaintInputs inputs{ComposeRedraw(store, m_view, prepared, measure, width, height, HistoryTraces::OnALayer),
                       m_history.Version(), twips, font};
    // Many redraws change nothing that shows (a title set again, a layout's second pass): the
    // same picture composed over the same layer paints the same pixels, so it is kept.
    const bool unchanged = !m_picture.isNull() && m_picture.size() == pixels && m_picture.devicePixelRatio() == ratio
        && inputs == m_paintedFrom;
    m_pictureChanged = !unchanged;
    QImage image = unchanged ? std::move(m_picture) : Paint(inputs, layer, pixels, ratio, true);
    m_paintedFrom = std::move(inputs);
    if (m_history.Stretched()) {
        m_settleTimer->start(HistoryRestMs(m_sinceStretched.isValid() ? m_sinceStretched.elapsed() : -1));
        m_sinceStretched.start();
    } else {
        m_settleTimer->stop();
        m_sinceStretched.invalidate();
    }
    return image;
}

QImage BodeGraph::Paint(const PaintInputs& inputs, const QImage* historyLayer, QSize pixels, qreal ratio, bool screen)
{
    // The screen picture is painted anew over its whole size, so a redraw at the same size paints
    // into the buffer of the last one: a fresh buffer of that size costs more than its painting.
    QImage image;
    if (screen && m_picture.size() == pixels && m_picture.devicePixelRatio() == ratio) {
        image = std::move(m_picture);
    } else {
        image = QImage(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setFont(inputs.Font);
        PaintBodePicture(painter, inputs.Picture, inputs.Twips, BodeSurface::Screen, historyLayer);
    }
    return image;
}

std::vector<PaintedTexts::Text> BodeGraph::PaintedTextPlaces() const
{
    std::vector<Text> texts;
    if (m_picture.isNull())
        return texts;
    // As the painter writes them: at the label's top left, in the picture's font.
    const QFontMetrics metrics(m_paintedFrom.Font);
    for (const BodeAxes::ScaleLabel& label : m_paintedFrom.Picture.Labels) {
        QString text = label.Text;
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        if (text.isEmpty())
            continue;
        const QPoint topLeft(m_paintedFrom.Twips.RoundToPixelsX(label.X), m_paintedFrom.Twips.RoundToPixelsY(label.Y));
        texts.push_back({text, QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()))});
    }
    return texts;
}

void BodeGraph::SettleHistoryInTurn()
{
    // Graphs resized together come to rest together: each draws its traces in a frame of its own.
    constexpr int FrameMs = 16;
    static QElapsedTimer lastSettled;
    if (lastSettled.isValid() && !lastSettled.hasExpired(FrameMs)) {
        m_settleTimer->start(FrameMs);
        return;
    }
    if (m_history.Stretched() && isVisible())
        lastSettled.start();
    SettleHistory();
}

void BodeGraph::SettleHistory()
{
    if (!m_history.Stretched() || !isVisible())
        return; // a hidden graph is redrawn when it shows
    // The picture shown is the one the stretched redraw composed; only its traces change.
    const QImage& layer = m_history.Settle(m_paintedFrom.Picture, m_paintedFrom.Twips);
    m_paintedFrom.LayerVersion = m_history.Version();
    m_picture = Paint(m_paintedFrom, &layer, m_picture.size(), m_picture.devicePixelRatio(), true);
    update();
}

void BodeGraph::RedrawOnce()
{
    m_redrawInProgress = true;
    const qreal ratio = devicePixelRatioF();
    m_picture = Render(size() * ratio, ratio, true);
    PlaceToolbox();
    // The tooltips follow the current language; they do not show in the picture.
    RefreshTooltips(QStringLiteral("..."));
    m_redrawInProgress = false;
    m_redrawDone = true;
    if (!m_panel->isHidden())
        MoveCursor(m_store.CursorX());
    if (m_pictureChanged)
        update();
}

void BodeGraph::PlaceToolbox()
{
    const TwipsScale twips = Twips();
    const double left = m_view.GraphX2() - ToolboxStrip::WidthTwips + 15;
    const double top = m_view.GraphY1() - ToolboxStrip::HeightTwips;
    m_toolbox->move(twips.RoundToPixelsX(left), twips.RoundToPixelsY(top));
    m_toolbox->setVisible(m_store.ToolBox());
}

void BodeGraph::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        Redraw();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    DrawFocusMarkOver(painter, m_store.BackColor());
}

void BodeGraph::resizeEvent(QResizeEvent*)
{
    if (!m_redrawDone)
        return;
    if (!m_cursorLine->isHidden())
        HideCursorPanel();
    Redraw();
    emit Resize();
}

void BodeGraph::showEvent(QShowEvent*) { Redraw(); }
