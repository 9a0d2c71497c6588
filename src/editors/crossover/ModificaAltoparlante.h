#pragma once
#include "editors/crossover/DriverEditorFactory.h"

#include <cstdint>

// Opens the driver editor of a way (0 to 2) modally on a new window. Returns false once it has
// closed, whatever the user did there: the callers refresh nothing, the editor did.
bool ModificaAltoparlante(DriverEditorFactory& editors, int16_t way);
