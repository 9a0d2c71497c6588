/*
 * Stores the design size before fitting, since FitText receives the label alone.
 */
#include "shell/FitLabelText.h"

#include "shell/TextFit.h"

#include <QLabel>

void FitLabelText(QLabel& label, double designPointSize)
{
    SetDesignPointSize(label, designPointSize);
    FitText(label);
}
