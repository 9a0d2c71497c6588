/*
 * Gives a holder widget one of three frames and keeps the choice in a dynamic property of the
 * widget itself. SetSubWindowFrame compares that property with the new frame, adds or deletes the
 * border pieces, corrects the height and restores place and visibility. A resizable holder carries
 * eight BorderGrip children; each filters the holder's events to follow its size, and turns a
 * mouse drag into a new geometry for the holder.
 */
#include "shell/SubWindowFrame.h"

#include "graphs/common/TwipsScale.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {
const char* const kFrameProperty = "subWindowFrame";
constexpr int kDialogFrameExtra = 60; // twips

// One piece of a sizable border: a strip along an edge of a resizable sub-window, or a square
// where two strips meet, drawn in the border's colour and kept there and on top as the window
// changes size. Dragging it moves that edge (or both edges of a corner) with the mouse.
class BorderGrip : public QWidget
{
public:
    BorderGrip(QWidget* holder, Qt::Edges edges) : QWidget(holder), m_edges(edges)
    {
        // SetSubWindowFrame finds the pieces by these two names when it removes the border, so a
        // change here must be made there too.
        setObjectName(edges == (Qt::RightEdge | Qt::BottomEdge) ? QStringLiteral("resizeGrip")
                                                                : QStringLiteral("resizeBorder"));
        // paintEvent fills the whole rectangle, so Qt need not clear the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(CursorFor(edges));
        holder->installEventFilter(this);
        Place();
        // A child created in a holder that is already visible stays hidden until it is shown
        // explicitly.
        show();
    }

    static constexpr int Thickness = 4; // pixels

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Global coordinates, because the grip moves along with the holder's edge and local ones
        // would shift under the mouse.
        m_pressedAt = event->globalPosition().toPoint();
        m_startPlace = parentWidget()->geometry();
        m_dragging = true;
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_dragging)
            return;
        const QPoint moved = event->globalPosition().toPoint() - m_pressedAt;
        // Each move starts from the geometry at the press, so a drag held at the least size does
        // not add up errors.
        QRect place = m_startPlace;
        const QSize least = LeastSize();
        // QRect::right() is left + width - 1, hence the + 1: with right at 299 and a least width
        // of 120 the left edge stops at 180.
        if (m_edges & Qt::LeftEdge)
            place.setLeft(std::min(place.left() + moved.x(), place.right() - least.width() + 1));
        if (m_edges & Qt::RightEdge)
            place.setRight(std::max(place.right() + moved.x(), place.left() + least.width() - 1));
        if (m_edges & Qt::TopEdge)
            place.setTop(std::min(place.top() + moved.y(), place.bottom() - least.height() + 1));
        if (m_edges & Qt::BottomEdge)
            place.setBottom(std::max(place.bottom() + moved.y(), place.top() + least.height() - 1));
        parentWidget()->setGeometry(place);
    }

    void mouseReleaseEvent(QMouseEvent*) override { m_dragging = false; }

private:
    static Qt::CursorShape CursorFor(Qt::Edges edges)
    {
        if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
            return Qt::SizeFDiagCursor;
        if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
            return Qt::SizeBDiagCursor;
        return edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    }

    // Enough to keep the border and the caption strip whole.
    static QSize LeastSize() { return {120, 80}; }

    void Place()
    {
        const QSize whole = parentWidget()->size();
        const int t = Thickness;
        // A strip leaves the corner squares free: in a holder 200 pixels wide the top strip starts
        // at 4 and is 192 wide.
        const int left = m_edges & Qt::LeftEdge ? 0 : m_edges & Qt::RightEdge ? whole.width() - t : t;
        const int top = m_edges & Qt::TopEdge ? 0 : m_edges & Qt::BottomEdge ? whole.height() - t : t;
        const int width = m_edges & (Qt::LeftEdge | Qt::RightEdge) ? t : whole.width() - 2 * t;
        const int height = m_edges & (Qt::TopEdge | Qt::BottomEdge) ? t : whole.height() - 2 * t;
        // A holder smaller than two thicknesses would give a negative length.
        setGeometry(left, top, std::max(width, 0), std::max(height, 0));
        raise();
    }

    Qt::Edges m_edges;
    QPoint m_pressedAt;
    QRect m_startPlace;
    bool m_dragging = false;
};

const Qt::Edges kBorderPieces[] = {Qt::LeftEdge,
                                   Qt::RightEdge,
                                   Qt::TopEdge,
                                   Qt::BottomEdge,
                                   Qt::LeftEdge | Qt::TopEdge,
                                   Qt::RightEdge | Qt::TopEdge,
                                   Qt::LeftEdge | Qt::BottomEdge,
                                   Qt::RightEdge | Qt::BottomEdge};
} // namespace

SubWindowFrame FrameOf(const QWidget* holder)
{
    // A holder that was never given a frame has no such property; the invalid variant reads as 0,
    // which is FixedSingle.
    return static_cast<SubWindowFrame>(holder->property(kFrameProperty).toInt());
}

void SetSubWindowFrame(QWidget* holder, SubWindowFrame frame)
{
    const SubWindowFrame before = FrameOf(holder);
    if (before == frame)
        return;
    const int extra = TwipsScale{}.RoundToPixelsY(kDialogFrameExtra);
    // isHidden() is false for a holder shown inside an area that is not visible yet, so such a
    // holder is shown again at the end.
    const bool visible = !holder->isHidden();
    const QRect place = holder->geometry();
    holder->setProperty(kFrameProperty, static_cast<int>(frame));
    if (frame == SubWindowFrame::Resizable) {
        // Size limits left from a fixed frame would stop the dragging; lifting them also makes the
        // fixed-height step below pass this holder by.
        holder->setMinimumSize(0, 0);
        holder->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        for (const Qt::Edges edges : kBorderPieces)
            new BorderGrip(holder, edges);
    } else if (before == SubWindowFrame::Resizable) {
        // By name: the pieces are plain widgets to Qt's casts, like the window they frame.
        for (QWidget* piece : holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (piece->objectName() == QLatin1String("resizeGrip")
                || piece->objectName() == QLatin1String("resizeBorder"))
                delete piece;
    }
    // The extra is added on entering FixedDialog and taken off on leaving it: with 4 extra pixels,
    // 300 becomes 304 and later 300 again.
    int height = place.height();
    if (frame == SubWindowFrame::FixedDialog)
        height += extra;
    else if (before == SubWindowFrame::FixedDialog)
        height -= extra;
    // A fixed frame keeps the size it is given; the top stays where it was.
    if (holder->minimumHeight() == holder->maximumHeight() && holder->minimumHeight() > 0)
        holder->setFixedHeight(height);
    holder->setGeometry(place.x(), place.y(), place.width(), height);
    holder->setVisible(visible);
}
