#pragma once

class QWidget;

// The look of a field whose value is refused, and of one that is not: red (&H0000CC) with white
// text, or white with black text. Every field that shows the mark, a number box or any other,
// paints it here; who keeps the state is the field's business (ResultsColours.h).
void PaintFieldMark(QWidget* control, bool invalid);
