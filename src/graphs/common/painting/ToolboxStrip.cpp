/*
 * Draws four picture buttons on one strip and turns mouse and key input on them into the Clicked
 * signal. LayOut turns the table of twips into pixel rectangles, indexed by the value of
 * ToolboxButton, and painting, hit testing and menu placement read them from there. A mouse press
 * records its button, and the release compares that with the button under the pointer before the
 * signal goes out. The keyboard has a current button of its own, which Tab moves along KeyOrder
 * and mouse clicks leave alone.
 */
#include "graphs/common/painting/ToolboxStrip.h"

#include "widgets/ClickKey.h"
#include "widgets/FocusMark.h"
#include "widgets/MenuPlace.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace {
// Button places in twips: left, top, width, height, in the order of GraphToolbox::ToolboxButton.
constexpr std::array<std::array<int, 4>, 4> ButtonTwips{{
    {525, 30, 165, 180}, // cursor
    {255, 0, 225, 225},  // properties
    {15, 0, 225, 225},   // clear the history
    {705, 0, 225, 225},  // menu
}};

// The buttons as they stand from left to right, the order in which Tab goes through them.
constexpr std::array<GraphToolbox::ToolboxButton, 4> KeyOrder{
    GraphToolbox::RefreshButton, GraphToolbox::PropertiesButton, GraphToolbox::CursorButton, GraphToolbox::MenuButton};

void DrawCursorFace(QPainter& p, QRectF r)
{
    // For a face 11 wide and 12 high at (35, 2) the lines cross at x 40.5 and y 6.2, a little
    // above the middle.
    const double x = r.center().x();
    p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.bottom() - 1));
    p.drawLine(QPointF(r.left() + 1, r.top() + r.height() * 0.35), QPointF(r.right() - 1, r.top() + r.height() * 0.35));
}

void DrawPropertiesFace(QPainter& p, QRectF r)
{
    // Three sliders: the lines lie at 25, 50 and 75 percent of the height, their knobs at 30, 50
    // and 70 percent of the width.
    for (int k = 0; k < 3; ++k) {
        const double y = r.top() + r.height() * (0.25 + 0.25 * k);
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
        const double knob = r.left() + r.width() * (0.3 + 0.2 * k);
        p.drawRect(QRectF(knob - 1.5, y - 1.5, 3, 3));
    }
}

void DrawRefreshFace(QPainter& p, QRectF r)
{
    const QRectF ring = r.adjusted(2.5, 2.5, -2.5, -2.5);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 60 degrees and running 280 leaves a gap of 80 degrees.
    p.drawArc(ring, 60 * 16, 280 * 16);
    // The arrow's tip sits where the arc starts: at 60 degrees the cosine puts it half a radius
    // right of the centre, and the sine, 0.866, about 0.07 of the height below the top.
    const QPointF tip(ring.center().x() + ring.width() / 2 * 0.5, ring.top() + ring.height() * 0.07);
    p.drawLine(tip, tip + QPointF(-3, -2));
    p.drawLine(tip, tip + QPointF(-2, 3));
}

void DrawMenuFace(QPainter& p, QRectF r)
{
    for (int k = 0; k < 3; ++k) {
        const double y = r.top() + r.height() * (0.3 + 0.2 * k);
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}
}

ToolboxStrip::ToolboxStrip(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    // Tab gives the strip the focus but a mouse press does not, so clicking a button takes no
    // focus from another control.
    setFocusPolicy(Qt::TabFocus);
    // Gives the strip and its buttons a size until LayOut is called with other factors: 960 by 255
    // twips at 15 per pixel make 64 by 17 pixels.
    LayOut(15, 15);
}

void ToolboxStrip::LayOut(double twipsPerPixelX, double twipsPerPixelY)
{
    const auto px = [&](int twips) { return qRound(twips / twipsPerPixelX); };
    const auto py = [&](int twips) { return qRound(twips / twipsPerPixelY); };
    resize(px(WidthTwips), py(HeightTwips));
    for (std::size_t b = 0; b < m_buttons.size(); ++b) {
        const auto& t = ButtonTwips[b];
        m_buttons[b] = QRect(px(t[0]), py(t[1]), px(t[2]), py(t[3]));
    }
}

void ToolboxStrip::SetTooltips(const std::array<QString, 4>& tooltips) { m_tooltips = tooltips; }

QRect ToolboxStrip::ButtonRect(GraphToolbox::ToolboxButton button) const
{
    return m_buttons[static_cast<std::size_t>(button)];
}

// Returns -1 in the gaps between buttons, so callers test the result before they use it as an
// index.
int ToolboxStrip::ButtonAt(QPoint position) const
{
    for (std::size_t b = 0; b < m_buttons.size(); ++b)
        if (m_buttons[b].contains(position))
            return static_cast<int>(b);
    return -1;
}

void ToolboxStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t b = 0; b < m_buttons.size(); ++b) {
        QRectF face = m_buttons[b];
        if (static_cast<int>(b) == m_pressed && m_toolButtonDown)
            face.translate(1, 1);
        painter.setPen(QPen(QColor(70, 70, 70), 1.2));
        painter.setBrush(Qt::NoBrush);
        switch (static_cast<GraphToolbox::ToolboxButton>(b)) {
        case GraphToolbox::CursorButton:
            DrawCursorFace(painter, face);
            break;
        case GraphToolbox::PropertiesButton:
            DrawPropertiesFace(painter, face);
            break;
        case GraphToolbox::RefreshButton:
            DrawRefreshFace(painter, face);
            break;
        case GraphToolbox::MenuButton:
            DrawMenuFace(painter, face);
            break;
        }
    }
    if (hasFocus())
        DrawFocusFrame(painter, ButtonRect(m_keyButton), Qt::white);
}

void ToolboxStrip::keyPressEvent(QKeyEvent* event)
{
    if (!IsClickKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key repeats; the repeats are accepted but click nothing, so one long press is one
    // click.
    if (!event->isAutoRepeat())
        emit Clicked(m_keyButton, MenuPlaceUnder(*this, ButtonRect(m_keyButton)));
}

void ToolboxStrip::focusInEvent(QFocusEvent* event)
{
    // Tab comes in at the first button, Shift+Tab at the last; any other way back (a window or a
    // dialog closing) finds the button it left.
    if (event->reason() == Qt::TabFocusReason)
        m_keyButton = KeyOrder.front();
    else if (event->reason() == Qt::BacktabFocusReason)
        m_keyButton = KeyOrder.back();
    // The base handler asks for the repaint that shows the frame around the chosen button.
    QWidget::focusInEvent(event);
}

bool ToolboxStrip::focusNextPrevChild(bool next)
{
    if (hasFocus()) {
        const auto at = std::find(KeyOrder.begin(), KeyOrder.end(), m_keyButton);
        // From the properties button at place 1, Tab goes to 2 and Shift+Tab to 0. From the menu
        // button at 3, Tab gives 4, which is outside the order, and the base class then moves the
        // focus out of the strip.
        const auto to = at - KeyOrder.begin() + (next ? 1 : -1);
        if (to >= 0 && to < static_cast<std::ptrdiff_t>(KeyOrder.size())) {
            m_keyButton = KeyOrder[static_cast<std::size_t>(to)];
            update();
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void ToolboxStrip::mousePressEvent(QMouseEvent* event)
{
    m_pressed = ButtonAt(event->position().toPoint());
    if (m_pressed >= 0 && !m_toolButtonDown) {
        m_toolButtonDown = true;
        m_toolButtonUp = false;
        update();
    }
}

void ToolboxStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is taken and cleared before the signal goes out, so whatever a receiver does finds
    // no press pending.
    const int pressed = m_pressed;
    m_pressed = -1;
    if (pressed < 0)
        return;
    if (!m_toolButtonUp) {
        m_toolButtonDown = false;
        m_toolButtonUp = true;
        update();
    }
    if (ButtonAt(event->position().toPoint()) == pressed)
        emit Clicked(static_cast<GraphToolbox::ToolboxButton>(pressed), event->globalPosition().toPoint());
}

// With the press forgotten, the release that ends the double click returns early and emits
// nothing.
void ToolboxStrip::mouseDoubleClickEvent(QMouseEvent*) { m_pressed = -1; }

bool ToolboxStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int button = ButtonAt(help->pos());
        if (button >= 0)
            QToolTip::showText(help->globalPos(), m_tooltips[static_cast<std::size_t>(button)], this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
