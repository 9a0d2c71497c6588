#include "editors/crossover/ModificaAltoparlante.h"

bool ModificaAltoparlante(DriverEditorFactory& editors, int16_t way)
{
    if (std::unique_ptr<DriverEditorWindow> editor = editors.Create()) {
        editor->SetIndex(QString::number(way));
        editor->ShowModal();
    }
    return false;
}
