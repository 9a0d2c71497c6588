#pragma once
#include <QStyledItemDelegate>

class QPainter;

// Draws a table's cells as the style does, and a heavy frame round the current cell, so that the
// cell the arrow keys and typing work on is seen at once, from the table's opening on.
class CurrentCellFrame : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
