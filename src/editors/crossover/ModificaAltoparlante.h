#pragma once
#include "editors/crossover/DriverEditorFactory.h"

#include <cstdint>

// Opens the driver editor of a way (0 to 2) modally on a new window, showing the driver as stored
// or, where given, with the name and Re another window holds for it. True once it has closed by
// its OK, which stored the driver; the editor refreshed what shows the project.
bool ModificaAltoparlante(DriverEditorFactory& editors, int16_t way, const HeldDriverValues* held = nullptr);
