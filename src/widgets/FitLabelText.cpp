/*
 * Sets the label's design size first, then fits its text.
 */
#include "widgets/FitLabelText.h"

#include "widgets/TextFit.h"

#include <QLabel>

void FitLabelText(QLabel& label, double designPointSize)
{
    SetDesignPointSize(label, designPointSize);
    FitText(label);
}
