#include "base/NumberText.h"
#include "widgets/NumberBox.h"

// Planted: the text a number box displays, read by one of the program's number readers past the
// box's check. The compiler refuses it: the displayed text is the box's own, as its text is.
float DisplayedValue(const NumberBox& box) { return TextToNumber(box.displayText()); }
