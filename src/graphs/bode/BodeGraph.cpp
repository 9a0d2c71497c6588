#include "graphs/bode/BodeGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/bode/BodePainter.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/painting/CursorLine.h"
#include "graphs/common/painting/FontTextMeasure.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "widgets/QtColour.h"

#include <QMenu>
#include <QPainter>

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
      m_cursorLine(new CursorLine(this))
{
    m_store.AdoptExtent(ExtentOf(*this, TwipsScale::FromDpi(logicalDpiX(), logicalDpiY())));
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
    if (m_store.CurvesChangedPending()) {
        // Curves were reported after this redraw had drawn and captured its curves: show and
        // capture them now rather than lose the report.
        m_store.SetCaptureHistory(true);
        RedrawOnce();
    }
}

QImage BodeGraph::Render(QSize pixels, qreal ratio, bool keepHistoryLayer)
{
    const TwipsScale twips = Twips();
    const QSize logical = (QSizeF(pixels) / ratio).toSize();
    QFont font = this->font();
    font.setBold(false);

    // The traces of a long history take most of a redraw: the screen keeps them drawn on a layer
    // of their own until a clearing, a scale or a size changes them; a capture only adds its new
    // traces on top, as they come last in the drawing order.
    HistoryLayerKey key;
    int addedTraces = -1;
    HistoryTracing tracing;
    if (keepHistoryLayer)
        tracing = [&](const BodeCurveStore& store) {
            key = MakeHistoryLayerKey(store, pixels.width(), pixels.height());
            const bool usable = m_historyLayerValid && m_historyLayer.devicePixelRatio() == ratio;
            addedTraces = usable ? key.TracesAddedTo(m_historyKey) : -1;
            return addedTraces < 0 ? 0 : key.Position + 1 - addedTraces;
        };
    const BodePicture picture = ComposeRedraw(m_store, FontTextMeasure(font, twips), ToTwipsX(logical.width()),
                                              ToTwipsY(logical.height()), tracing);
    if (keepHistoryLayer && addedTraces != 0) {
        const bool addToDrawn = addedTraces > 0;
        if (!addToDrawn && (m_historyLayer.size() != pixels || m_historyLayer.devicePixelRatio() != ratio)) {
            m_historyLayer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_historyLayer.setDevicePixelRatio(ratio);
        }
        PaintHistoryLayer(m_historyLayer, picture, twips, addToDrawn);
        m_historyKey = key;
        m_historyLayerValid = !m_historyLayer.isNull();
    }
    const bool withLayer = keepHistoryLayer && m_historyLayerValid && key.Position >= 0;

    // The screen picture is painted anew over its whole size, so a redraw at the same size paints
    // into the buffer of the last one: a fresh buffer of that size costs more than its painting.
    QImage image;
    if (keepHistoryLayer && m_picture.size() == pixels && m_picture.devicePixelRatio() == ratio) {
        image = std::move(m_picture);
    } else {
        image = QImage(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setFont(font);
        PaintBodePicture(painter, picture, twips, BodeSurface::Screen, withLayer ? &m_historyLayer : nullptr);
    }
    return image;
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
    update();
}

void BodeGraph::PlaceToolbox()
{
    const TwipsScale twips = Twips();
    const double left = m_store.GraphX2() - ToolboxStrip::WidthTwips + 15;
    const double top = m_store.GraphY1() - ToolboxStrip::HeightTwips;
    m_toolbox->move(twips.RoundToPixelsX(left), twips.RoundToPixelsY(top));
    m_toolbox->setVisible(m_store.ToolBox());
}

void BodeGraph::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        Redraw();
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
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
