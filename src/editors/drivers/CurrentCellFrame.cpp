/*
 * Paints each cell through the standard delegate and then, on the current cell while the keyboard
 * is in the table, adds a focus frame drawn with the cell's fill colour at hand.
 */
#include "editors/drivers/CurrentCellFrame.h"

#include "widgets/FocusMark.h"

#include <QAbstractItemView>
#include <QPainter>

#include <utility>

namespace {

// The cell's fill as the style draws it: the selection's, the cell's own, or the table's page.
QColor CellFill(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : option.state.testFlag(QStyle::State_Active)                                ? QPalette::Active
                                                                                     : QPalette::Inactive;
    // The selection is tested first because its highlight hides the cell's own background.
    if (option.state.testFlag(QStyle::State_Selected))
        return option.palette.color(group, QPalette::Highlight);
    // A model without a background for the cell yields a default QBrush, whose style is NoBrush,
    // and the page colour is used instead.
    if (const auto own = index.data(Qt::BackgroundRole).value<QBrush>(); own.style() != Qt::NoBrush)
        return own.color();
    return option.palette.color(group, QPalette::Base);
}

} // namespace

CurrentCellFrame::CurrentCellFrame(std::function<bool()> keyboardInTable, QObject* parent)
    : QStyledItemDelegate(parent),
      m_keyboardInTable(std::move(keyboardInTable))
{}

void CurrentCellFrame::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The frame takes the place of the style's thin dotted one.
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The callback is asked last, for the current cell alone, and must not be empty, as calling an
    // empty std::function throws.
    if (!view || view->currentIndex() != index || !m_keyboardInTable())
        return;
    DrawFocusFrame(*painter, option.rect, CellFill(option, index));
}
