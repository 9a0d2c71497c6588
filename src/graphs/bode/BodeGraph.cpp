#include "graphs/bode/BodeGraph.h"

#include "base/LanguageTexts.h"
#include "base/RoundEven.h"
#include "graphs/bode/BodePainter.h"
#include "graphs/bode/store/BodeRedraw.h"
#include "graphs/common/painting/FontTextMeasure.h"

#include <QPainter>
#include <cmath>

namespace
{
ControlExtent ExtentOf(const QWidget& widget, const TwipsScale& twips)
{
    const FontTextMeasure measure(widget.font(), twips);
    const QSize size = widget.size().isValid() && !widget.size().isEmpty() ? widget.size() : widget.sizeHint();
    return {RoundEven(twips.ToTwipsX(size.width())), RoundEven(twips.ToTwipsY(size.height())),
            measure.TextWidth(QStringLiteral("0000")), measure.TextHeight(QStringLiteral("0000"))};
}
}

BodeGraph::BodeGraph(BodeCurveStore& store, const LanguageTexts& texts, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_store(store)
{
    m_store.AdoptExtent(ExtentOf(*this, TwipsScale::FromDpi(logicalDpiX(), logicalDpiY())));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_store, &BodeCurveStore::RedrawRequested, this, &BodeGraph::Redraw);
    connect(&m_store, &BodeCurveStore::HistoryCleared, this, &BodeGraph::HistoryCleared);
    connect(&m_store, &BodeCurveStore::BackgroundPictureCleared, this, [this] { m_backgroundPicture = QPixmap(); });
}

void BodeGraph::setPicture(const QPixmap& picture)
{
    m_backgroundPicture = picture;
    m_store.BackgroundPictureSet();
}

TwipsScale BodeGraph::Twips() const
{
    return TwipsScale::FromDpi(logicalDpiX(), logicalDpiY());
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
        m_store.Settings().CaptureHistory = true;
        RedrawOnce();
    }
}

void BodeGraph::RedrawOnce()
{
    m_redrawInProgress = true;
    const TwipsScale twips = Twips();
    const std::int32_t widthTwips = RoundEven(twips.ToTwipsX(width()));
    const std::int32_t heightTwips = RoundEven(twips.ToTwipsY(height()));

    QFont font = this->font();
    font.setBold(false);
    const BodePicture picture = ComposeRedraw(m_store, FontTextMeasure(font, twips), widthTwips, heightTwips);

    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_picture.size() != pixels || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(pixels, QImage::Format_RGB32);
        m_picture.setDevicePixelRatio(ratio);
    }
    if (!m_picture.isNull()) {
        QPainter painter(&m_picture);
        painter.setFont(font);
        PaintBodePicture(painter, picture, twips);
    }
    // The tooltips follow the current language; they do not show in the picture.
    RefreshToolboxTooltips(m_texts, QStringLiteral("..."));
    m_redrawInProgress = false;
    m_redrawDone = true;
    update();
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
    Redraw();
    emit Resize();
}

void BodeGraph::showEvent(QShowEvent*)
{
    Redraw();
}
