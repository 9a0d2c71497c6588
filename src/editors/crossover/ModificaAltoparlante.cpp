/*
 * Runs one driver editor per call, set to the way and any held values before it shows; false when
 * the factory gives none.
 */
#include "editors/crossover/ModificaAltoparlante.h"

bool ModificaAltoparlante(DriverEditorFactory& editors, int16_t way, const HeldDriverValues* held)
{
    const std::unique_ptr<DriverEditorWindow> editor = editors.Create();
    if (!editor)
        return false;
    editor->SetIndex(QString::number(way));
    if (held)
        editor->ShowHeldValues(*held);
    return editor->ShowModal();
}
