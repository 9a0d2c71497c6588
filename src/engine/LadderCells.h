#pragma once
#include "engine/Progetto.h"

#include <cstdint>

// The upkeep of a way's ladder cells that every writer of cells uses: the synthesis, the project
// readers and the filter windows.

// Makes way `way` a plain wire: every series position short, every shunt position open, values 0.
void AzzeraCelle(Progetto& project, int16_t way);
// Derives the cell kinds from the cell values (an empty value becomes a short or an open); never
// chooses between inductor and capacitor.
void NormalizzaCelle(Progetto& project, int16_t way);
// Makes the cells of one ladder position consistent; positions outside 1 to 7 change nothing.
void RegolePosizione(Progetto& project, int16_t way, int16_t position);

// A cell value counts when it is at least 0.01 and is not the 1,000,000 that marks an empty value.
bool ValidCellValue(float value);
