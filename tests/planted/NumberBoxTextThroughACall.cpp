#include "base/NumberText.h"
#include "widgets/NumberBox.h"

// Planted: the box a call returns, its text read by one of the program's number readers past the
// box's check. The compiler refuses it: the text is the box's own.
struct Controls
{
    NumberBox* SlotBox(int cells, int position);
};

float SlotValue(Controls& w) { return TextToNumber(w.SlotBox(1, 2)->text()); }
