/*
 * Computes the panel's rectangles from measured text, working downwards from the position box
 * through the curve rows to the handle bar. The widths are settled first because the box and all
 * values share one left edge, column + 120. The running right and bottom edges then give the
 * panel's size.
 */
#include "graphs/common/CursorPanelLayout.h"

#include "base/RoundEven.h"
#include "graphs/common/TextMeasure.h"

#include <algorithm>

namespace {
int Twips(double extent) { return RoundEven(extent); }
}

CursorPanelLayout LayOutCursorPanel(const TextMeasure& measure, const QString& frequencyCaption,
                                    const std::vector<CursorPanelLayout::ShownCurve>& curves,
                                    const CursorPanelLayout::Metrics& metrics)
{
    using Layout = CursorPanelLayout;
    Layout layout;
    const int boxWidth = Twips(measure.TextWidth(metrics.BoxText)) + Layout::BoxPadding;
    const int captionWidth = Twips(measure.TextWidth(frequencyCaption));
    const int valueWidth = Twips(measure.TextWidth(WidestValueText()));

    // The left column is as wide as its widest caption or value read-out.
    int column = captionWidth;
    for (const Layout::ShownCurve& curve : curves)
        column = std::max({column, Twips(measure.TextWidth(curve.Caption)), valueWidth});

    layout.FrequencyCaption = QRect(60, 105, captionWidth, Twips(measure.TextHeight(frequencyCaption)));
    layout.FrequencyBox = QRect(column + 120, 60, boxWidth, Layout::BoxHeight);
    // QRect::right() is left + width - 1, hence the added 1.
    int right = layout.FrequencyBox.right() + 1; // the whole box inside the panel
    int bottom = layout.FrequencyBox.top() + Layout::BoxHeight;
    const int firstRow = bottom + 60;
    for (std::size_t r = 0; r < curves.size(); ++r) {
        // The first row starts at 60 + 285 + 60 = 405. With a pitch of 225, two curves stand at
        // 405 and 630, bottom becomes 855 and the height 1170; without curves bottom stays 345 and
        // the height is 660.
        const int top = firstRow + static_cast<int>(r) * metrics.ValueHeight;
        Layout::Row row;
        row.Curve = curves[r].Curve;
        row.Value = QRect(column + 120, top, valueWidth, metrics.ValueHeight);
        row.Caption = QRect(60, top, Twips(measure.TextWidth(curves[r].Caption)),
                            Twips(measure.TextHeight(curves[r].Caption)));
        bottom = top + metrics.ValueHeight;
        right = std::max(right, row.Value.left() + row.Value.width());
        layout.Rows.push_back(row);
    }
    layout.Height = bottom + Layout::HandleHeight + 120;
    layout.Width = right + 120;
    return layout;
}
