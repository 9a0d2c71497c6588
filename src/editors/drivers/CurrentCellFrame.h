#pragma once
#include <QStyledItemDelegate>

#include <functional>

class QPainter;

// Draws a table's cells as the style does, and the plain focus frame round the current cell while
// the keyboard is in the table (the table itself, or the editor open over that cell), so that the
// cell the arrow keys and typing work on is seen at once. Once the keyboard has left the table no
// cell keeps a frame: the frame is the keyboard's mark, and one control shows it.
class CurrentCellFrame : public QStyledItemDelegate
{
public:
    // `keyboardInTable` tells whether the table or its cell's editor holds the keyboard.
    CurrentCellFrame(std::function<bool()> keyboardInTable, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<bool()> m_keyboardInTable;
};
