#pragma once
#include <QImage>
#include <QRect>
#include <QStringList>

class QWidget;

// The marks of the keyboard a window shows on the screen, read from a picture of it alone.
//
// A mark is the plain focus frame: a ring two pixels wide, at most three pixels in from the edge of
// a control (of the part of it that shows, where a widget stands over an edge: UncoveredPart.h; or
// of a table's cell), of black and white pixels standing out 3:1 or more from what
// lies beside the ring (nine in ten of its pixels black or white, so that a caption or a wire
// touching it does not hide it). A selected cell's fill is no mark, nor, round a control that does
// not hold the keyboard, a box's outline round a black or white fill (a colour swatch).
bool ShowsFocusFrame(const QImage& picture, const QRect& around);

// The window as `picture` shows it (the picture of `window` alone) against the control that holds
// the keyboard: one line for a missing mark round it, and one for each other control or cell of the
// window that shows one. A frame round a place that holds the control (the cell its editor stands
// in) or that the control holds (a table's current cell) is the control's own. A control another
// child window covers in part is not looked at, nor for a second mark one smaller than a table's
// cell, whose picture's own outline may read as a frame.
// `atRest` is a picture of the window from before the control took the keyboard (null when there is
// none): where the control's own frame is too small to read alone, the mark is measured against it
// as FocusMarkMeasure.h says, and with no such picture it is not judged.
QStringList MarksOtherThanTheOne(QWidget& window, const QImage& picture, QWidget* keyboard, const QImage& atRest);
