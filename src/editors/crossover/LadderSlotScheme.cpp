/*
 * Holds the fixed geometry of the ladder schematic in three tables (slots with their value boxes,
 * wire pieces, connection lines) and finds the stored cell behind a slot. Each table is built on
 * the first call and kept until the program ends, so the returned references stay valid. The
 * tables repeat the same coordinates as plain numbers, so a slot moved in one has to be followed
 * in the others.
 */
#include "editors/crossover/LadderSlotScheme.h"

namespace {

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Sizes of the slot pictures and boxes.
constexpr int kLong = 690;
// 690 x 270 twips is 46 x 18 pixels at 15 twips a pixel, the size of the horizontal element
// pictures.
constexpr int kShort = 270;
constexpr int kSeriesBox = 790;
constexpr int kParallelBox = 680;
constexpr int kShuntBox = 800;
constexpr int kBoxHeight = 250;

LadderSlot Horizontal(SlotCells cells, int p, int left, int top, int boxLeft, int boxTop, int boxWidth,
                      Qt::Alignment alignment, bool enabled = true)
{
    return {cells,     p,      QRect(left, top, kLong, kShort), QRect(boxLeft, boxTop, boxWidth, kBoxHeight),
            alignment, enabled};
}

LadderSlot Vertical(SlotCells cells, int p, int left, int top, int boxLeft, int boxTop, Qt::Alignment alignment)
{
    return {cells, p, QRect(left, top, kShort, kLong), QRect(boxLeft, boxTop, kShuntBox, kBoxHeight), alignment};
}

} // namespace

const std::vector<LadderSlot>& LadderSlots()
{
    using S = SlotCells;
    // Neighbouring slots share an edge: the one at 240 ends at 240 + 690 = 930, where the next
    // starts, and the shunt slots of a branch stack at 465, 1155 and 1845.
    static const std::vector<LadderSlot> table = {
        Horizontal(S::R, 1, 240, 330, 195, 30, kSeriesBox, kCentre),
        Horizontal(S::Z, 1, 930, 330, 1000, 30, kSeriesBox, kLeft),
        Horizontal(S::Za, 1, 240, 720, 260, 1170, kParallelBox, kCentre),
        Vertical(S::Zb, 2, 1515, 465, 690, 915, kRight),
        Vertical(S::Z, 2, 1515, 1155, 690, 1425, kRight),
        Vertical(S::R, 2, 1515, 1845, 690, 2220, kRight),
        Vertical(S::Za, 2, 1905, 1845, 2220, 1950, kCentre),
        Horizontal(S::R, 3, 2010, 330, 1975, 30, kSeriesBox, kCentre),
        Horizontal(S::Z, 3, 2700, 330, 2795, 30, kSeriesBox, kCentre),
        Horizontal(S::Za, 3, 2010, 720, 2045, 1170, kParallelBox, kCentre),
        Vertical(S::Zb, 4, 3330, 465, 2490, 915, kRight), // on Zb2's line, clear of Za3's box below
        Vertical(S::Z, 4, 3330, 1155, 2490, 1443, kRight),
        Vertical(S::R, 4, 3330, 1845, 2490, 2220, kRight),
        Vertical(S::Za, 4, 3720, 1845, 4020, 1950, kCentre),
        Horizontal(S::R, 5, 3825, 330, 3790, 30, kSeriesBox, kCentre),
        Horizontal(S::Z, 5, 4515, 330, 4610, 30, kSeriesBox, kCentre),
        Horizontal(S::Za, 5, 3825, 720, 3860, 1170, kParallelBox, kCentre),
        Vertical(S::Zb, 6, 5145, 465, 4290, 960, kRight),
        Vertical(S::Z, 6, 5145, 1155, 4290, 1443, kRight),
        Vertical(S::R, 6, 5145, 1845, 4290, 2220, kRight),
        Vertical(S::Za, 6, 5550, 1845, 5850, 2220, kCentre),
        Horizontal(S::R, 7, 5640, 330, 5620, 30, kSeriesBox, kCentre),
        Horizontal(S::Za, 7, 5640, 720, 5655, 1080, kParallelBox, kCentre, false),
    };
    return table;
}

const std::vector<WirePiece>& WirePieces()
{
    // A piece starts where its position's second slot ends, 930 + 690 = 1620 for position 1, and
    // reaches 15 twips into the next series slot: 1620 + 405 = 2025 against 2010.
    static const std::vector<WirePiece> pieces = {
        {1, QRect(1620, 330, 405, 270)},
        {3, QRect(3390, 330, 450, 270)},
        {5, QRect(5205, 330, 450, 270)},
    };
    return pieces;
}

const std::vector<ConnectionLine>& ConnectionLines()
{
    static const std::vector<ConnectionLine> lines = [] {
        std::vector<ConnectionLine> all;
        // Series positions: both ends of R(p) down to the ends of Za(p).
        const int ends[4][2] = {{240, 930}, {2025, 2700}, {3840, 4530}, {5655, 6345}};
        // Gives positions 1, 3, 5 and 7. The uprights run between the centre lines of the two
        // slots, 330 + 135 = 465 and 720 + 135 = 855; the flag is true for the left one.
        for (int i = 0; i < 4; ++i) {
            const int p = 2 * i + 1;
            all.push_back({p, true, QLine(ends[i][0], 465, ends[i][0], 855)});
            all.push_back({p, false, QLine(ends[i][1], 465, ends[i][1], 855)});
        }
        // Shunt positions: from the branch's centre line across to Za(p).
        const int across[3][2] = {{1650, 2040}, {3465, 3855}, {5280, 5685}};
        // Gives positions 2, 4 and 6. For position 2 the line runs from 1515 + 135 = 1650 to 1905
        // + 135 = 2040, along the top edge of both slots.
        for (int i = 0; i < 3; ++i)
            all.push_back({2 * i + 2, false, QLine(across[i][0], 1845, across[i][1], 1845)});
        return all;
    }();
    return lines;
}

CellaFiltro& CellOf(DatiVia& via, SlotCells cells, int position)
{
    switch (cells) {
    case SlotCells::R:
        return via.R(position);
    case SlotCells::Z:
        return via.Z(position);
    case SlotCells::Za:
        return via.Za(position);
    case SlotCells::Zb:
        // Returned after the switch, so every path yields a cell without a default label, which
        // would keep the compiler from warning about an unhandled enumerator.
        break;
    }
    return via.Zb(position);
}
