#pragma once

class QLabel;

// Makes the label's text fit its fixed width by the program's one rule (widgets/TextFit.h): the font
// shrinks, half a point at a time down to 7 points, until the text fits, and grows back to the
// given size when a shorter text comes. For a label whose caption changes while it is shown.
void FitLabelText(QLabel& label, double designPointSize);
