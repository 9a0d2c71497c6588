#pragma once
#include <QImage>

class QWidget;

// What shows at a control's place with the control drawn as at rest: its parent's drawing there,
// the control's own picture or text included, taken while `drawingAtRest` is set, so that the
// control's paint leaves its keyboard mark out. A mark's pixels stand out from this picture.
QImage ShownAtRest(QWidget& control, bool& drawingAtRest);
