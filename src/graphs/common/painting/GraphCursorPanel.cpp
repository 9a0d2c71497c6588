/*
 * Paints a graph's cursor read-out from a layout in twips and signals a click on its handle bar.
 * Arrange comes first: it stores the layout, scale, captions and colours that painting and the
 * size calculations use, and it clears the values, so SetValueText has to follow it. The setters
 * store their value and ask for a repaint. paintEvent then draws everything but the position box,
 * which is a child widget that Arrange puts in place.
 */
#include "graphs/common/painting/GraphCursorPanel.h"

#include "widgets/ReachCheck.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

GraphCursorPanel::GraphCursorPanel(QWidget* parent) : QWidget(parent), m_positionBox(new CursorPositionBox(this))
{
    // Fixed colours keep the box black on white whatever palette it would inherit.
    QPalette palette = m_positionBox->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_positionBox->setPalette(palette);
    m_positionBox->setFrame(true);
    setMouseTracking(true); // the hand shows over the handle bar
    setProperty(kPaintsTextsProperty, true);
    hide();
}

QRect GraphCursorPanel::Pixels(const QRect& twips) const
{
    // Rounds the edges and takes the size from them, so rectangles that touch in twips also touch
    // in pixels. At 15 twips to the pixel, left 20 and width 20 run from pixel 1 to 3, a width of
    // 2, where 20 alone would round to 1.
    const int left = m_twips.RoundToPixelsX(twips.left());
    const int top = m_twips.RoundToPixelsY(twips.top());
    return QRect(left, top, m_twips.RoundToPixelsX(twips.left() + twips.width()) - left,
                 m_twips.RoundToPixelsY(twips.top() + twips.height()) - top);
}

void GraphCursorPanel::Arrange(const CursorPanelLayout& layout, const TwipsScale& twips,
                               const QString& frequencyCaption, const QColor& captionColour,
                               const std::vector<RowLook>& rows, const QColor& background, const QString& handleTooltip)
{
    m_layout = layout;
    m_twips = twips;
    m_frequencyCaption = frequencyCaption;
    m_captionColour = captionColour;
    m_rows = rows;
    m_values.fill(QString());
    m_background = background;
    m_handleTooltip = handleTooltip;
    // Pixels uses m_twips, so the new scale has to be stored before this.
    m_positionBox->setGeometry(Pixels(layout.FrequencyBox));
    update();
}

QSize GraphCursorPanel::FullSize() const
{
    return {m_twips.RoundToPixelsX(m_layout.Width), m_twips.RoundToPixelsY(m_layout.UnrolledHeight())};
}

QString GraphCursorPanel::ValueText(int curve) const
{
    // Values are stored by curve, not by row. A text set for a curve without a row is kept but not
    // given back here.
    for (const CursorPanelLayout::Row& row : m_layout.Rows)
        if (row.Curve == curve)
            return m_values[static_cast<std::size_t>(curve)];
    return {};
}

void GraphCursorPanel::SetValueText(int curve, const QString& text)
{
    if (curve < 0 || curve >= static_cast<int>(m_values.size()))
        return;
    m_values[static_cast<std::size_t>(curve)] = text;
    update();
}

QRect GraphCursorPanel::HandleRect() const
{
    const int handle = m_twips.RoundToPixelsY(CursorPanelLayout::HandleHeight);
    // Measured from the widget's present height, not the layout's, so the bar stays at the bottom
    // edge when the panel is shorter than FullSize.
    return QRect(0, height() - handle, width(), handle);
}

void GraphCursorPanel::SetFramed(bool framed)
{
    m_framed = framed;
    update();
}

void GraphCursorPanel::SetBackdrop(const QImage& backdrop)
{
    m_backdrop = backdrop;
    update();
}

void GraphCursorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int frame = m_framed ? 1 : 0;
    if (!m_backdrop.isNull())
        painter.drawImage(frame, frame, m_backdrop);
    const auto text = [&](const QRect& twips, const QString& s, const QColor& colour) {
        painter.setPen(colour);
        const QRect box = Pixels(twips);
        // drawText takes the baseline, so the ascent is added to bring the top of the text to the
        // top of its box.
        painter.drawText(QPointF(box.left(), box.top() + painter.fontMetrics().ascent()), s);
    };
    text(m_layout.FrequencyCaption, m_frequencyCaption, m_captionColour);
    // Stops at the shorter list, as the layout's rows and their looks are handed over separately
    // and may differ in number.
    for (std::size_t r = 0; r < m_layout.Rows.size() && r < m_rows.size(); ++r) {
        const CursorPanelLayout::Row& row = m_layout.Rows[r];
        text(row.Caption, m_rows[r].Caption, m_rows[r].CaptionColour);
        text(row.Value, m_values[static_cast<std::size_t>(row.Curve)], Qt::black);
    }

    // The handle bar with its grip centred on it.
    const QRect handle = HandleRect();
    QLinearGradient shade(handle.topLeft(), handle.bottomLeft());
    shade.setColorAt(0, QColor(225, 225, 225));
    shade.setColorAt(1, QColor(160, 160, 160));
    painter.fillRect(handle, shade);
    const int gripWidth = m_twips.RoundToPixelsX(CursorPanelLayout::GripWidth);
    const int gripHeight = m_twips.RoundToPixelsY(CursorPanelLayout::GripHeight);
    const QRect grip((handle.width() - gripWidth) / 2, handle.top() + (handle.height() - gripHeight) / 2, gripWidth,
                     gripHeight);
    painter.setPen(QColor(90, 90, 90));
    // Every other row is drawn, which gives the grip its ridges.
    for (int y = grip.top(); y <= grip.bottom(); y += 2)
        painter.drawLine(grip.left(), y, grip.right(), y);
    // Drawn last so that the frame lies over the backdrop and the handle bar. A one-pixel pen
    // draws the right and bottom edges one pixel beyond the rectangle's size, hence the -1.
    if (m_framed) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void GraphCursorPanel::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(HandleRect().contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GraphCursorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position decides: letting go outside the bar emits nothing.
    if (event->button() == Qt::LeftButton && HandleRect().contains(event->position().toPoint()))
        emit HandleClicked();
}

bool GraphCursorPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (HandleRect().contains(help->pos()))
            QToolTip::showText(help->globalPos(), m_handleTooltip, this);
        else
            QToolTip::hideText();
        // The event counts as handled off the bar too, where any open tip has just been hidden.
        return true;
    }
    return QWidget::event(event);
}
