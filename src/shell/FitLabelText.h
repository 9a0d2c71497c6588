#pragma once

class QLabel;

// Makes the label's text fit its fixed width: the font shrinks, half a point at a time down to
// 6 points, until the text fits, and grows back to the given size when a shorter text comes. The
// windows keep their designed sizes, while a translation or a substituted font may need more room.
void FitLabelText(QLabel& label, double designPointSize);
