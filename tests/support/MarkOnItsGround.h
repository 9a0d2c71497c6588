#pragma once
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

// The weakest contrast between a pixel of the two-pixel frame just inside `around` and the pixel
// just outside the frame across from it: what lies round a mark, from which it must stand out 3:1.
inline double WeakestContrastRound(const QImage& picture, const QRect& around)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QRect frame = around.intersected(rgb.rect().adjusted(1, 1, -1, -1));
    double weakest = 21.0;
    const auto weigh = [&](QPoint onFrame, QPoint outside) {
        weakest = std::min(weakest, ContrastRatio(rgb.pixel(onFrame), rgb.pixel(outside)));
    };
    for (int x = frame.left(); x <= frame.right(); ++x)
        for (int k = 0; k < 2; ++k) {
            weigh({x, frame.top() + k}, {x, frame.top() - 1});
            weigh({x, frame.bottom() - k}, {x, frame.bottom() + 1});
        }
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        for (int k = 0; k < 2; ++k) {
            weigh({frame.left() + k, y}, {frame.left() - 1, y});
            weigh({frame.right() - k, y}, {frame.right() + 1, y});
        }
    return weakest;
}

// How the mark of `control` shows in `window` (shown and active) once the keyboard moves onto it
// from `elsewhere`: "" when it is plain against the place at rest and stands out 3:1 from all that
// lies round it, else what falls short.
inline QString WeakMarkOnItsGround(QWidget& window, QWidget& control, QWidget& elsewhere)
{
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    elsewhere.setFocus(Qt::TabFocusReason);
    const QImage atRest = window.grab().toImage();
    control.setFocus(Qt::TabFocusReason);
    if (!control.hasFocus())
        return QStringLiteral("takes no keyboard");
    const QImage marked = window.grab().toImage();
    const QRect place(control.mapTo(&window, QPoint(0, 0)), control.size());
    const FocusMarkMeasure mark = MeasureFocusMark(atRest, marked, place);
    const double round = WeakestContrastRound(marked, place);
    if (mark.Plain() && round >= 3.0)
        return {};
    return QStringLiteral("%1 of %2 pixels of mark, %3:1 against what lies round it")
        .arg(mark.markPixels)
        .arg(mark.ringPixels)
        .arg(round, 0, 'f', 1);
}
