/*
 * Passes the control to EvidenziaCampo, then selects text by its type; other types get no
 * selection.
 */
#include "widgets/MarkRefusedEntry.h"

#include "widgets/NumberBox.h"
#include "widgets/ResultsColours.h"

#include <QLineEdit>

void MarkRefusedEntry(QWidget* control)
{
    EvidenziaCampo(control, true);
    // A null or disabled control has still gone through EvidenziaCampo.
    if (!control || !control->isEnabled())
        return;
    if (auto* box = qobject_cast<NumberBox*>(control))
        box->SelectRefusedText();
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->selectAll();
}
