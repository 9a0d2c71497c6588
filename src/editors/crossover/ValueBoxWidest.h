#pragma once
#include "editors/crossover/LadderSlotScheme.h"

#include <QString>

class QFont;

// The largest values a filter value box takes from the keyboard, by the unit it shows.
inline constexpr double kLargestTypedCapacitance = 1000; // µF
inline constexpr double kLargestTypedInductance = 100;   // mH
inline constexpr double kLargestTypedResistance = 1000;  // Ω

// The widest text a value box of the cell array must show whole in the font: the largest value it
// takes, with two decimals as a step writes it, and the unit. A box whose slot may hold an
// inductor or a capacitor takes the wider of the two.
QString WidestValueText(SlotCells cells, const QFont& font);
