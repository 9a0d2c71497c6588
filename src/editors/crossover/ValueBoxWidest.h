#pragma once
#include "editors/crossover/LadderSlotScheme.h"

#include <QString>

class QFont;

// The widest text a value box of the cell array must show whole in the font: of the values it
// takes, the widest as a read-back or a step writes it, with its unit. A box whose slot may hold
// an inductor or a capacitor takes the wider of the two units.
QString WidestValueText(SlotCells cells, const QFont& font);
// The widest number of a cell's value as the cells write it, without a unit: the values a cell
// takes, the compensation networks' proposals among them.
QString WidestCellNumberText(const QFont& font);
