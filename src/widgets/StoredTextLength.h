#pragma once
#include <QtGlobal>

class QTextEdit;

// Holds what is typed or pasted into a box of several lines to `longest` characters as the program
// stores the text, a line break counting two (CR LF): what would carry the text past it is left
// out, as a line box leaves out what passes its length. The text the box holds when the limit is
// set is left as it is. A paste or a typing costs time in proportion to what it adds, whatever the
// length of the text.
void HoldStoredTextLength(QTextEdit& box, qsizetype longest);
