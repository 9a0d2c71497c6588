#include "shell/FitLabelText.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

void FitLabelText(QLabel& label, double designPointSize)
{
    constexpr double kSmallest = 6.0;
    const double room = label.contentsRect().width();
    QFont font = label.font();
    double size = designPointSize;
    font.setPointSizeF(size);
    while (size > kSmallest && QFontMetricsF(font).horizontalAdvance(label.text()) > room) {
        size = std::max(size - 0.5, kSmallest);
        font.setPointSizeF(size);
    }
    label.setFont(font);
}
