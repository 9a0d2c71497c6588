#pragma once
#include "engine/Progetto.h"

#include <QLine>
#include <QRect>
#include <Qt>

#include <vector>

// Where everything of a filter window's schematic sits, in twips inside the schematic box: one
// table of slots (a slot picture and the value box beside it, bound to one cell of the way),
// one of the short wire pieces the shunt branches hang from, and one of the lines that connect a
// parallel element. The window builds its controls from these tables; nothing is placed per slot
// in code.

// Which cell array of the way a slot is bound to.
enum class SlotCells { R, Z, Za, Zb };

struct LadderSlot
{
    SlotCells cells;
    int position;            // 1 to 7
    QRect image;             // the slot picture, stretched over it
    QRect box;               // the value box
    Qt::Alignment alignment; // of the value box's text
    bool enabled = true;     // a slot that takes no clicks
};

struct WirePiece
{
    int position; // 1, 3 or 5: the shunt branch position + 1 hangs from it
    QRect image;
};

// The two lines of a parallel element: linZa1 at the left end of R(p) (odd p only), linZa2 at its
// right end, or across from a shunt branch to its parallel element (even p).
struct ConnectionLine
{
    int position;
    bool first; // linZa1; otherwise linZa2
    QLine line;
};

const std::vector<LadderSlot>& LadderSlots();
const std::vector<WirePiece>& WirePieces();
const std::vector<ConnectionLine>& ConnectionLines();

// Series positions (odd) take the horizontal pictures, all others the vertical ones.
inline bool IsHorizontalPosition(int position) { return position % 2 == 1; }

// The cell of the way that a slot of the given array and position is bound to.
CellaFiltro& CellOf(DatiVia& via, SlotCells cells, int position);
