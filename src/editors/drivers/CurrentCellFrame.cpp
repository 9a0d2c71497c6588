#include "editors/drivers/CurrentCellFrame.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPen>

void CurrentCellFrame::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The frame takes the place of the style's thin dotted one.
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || view->currentIndex() != index)
        return;
    painter->save();
    QPen pen(Qt::black, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}
