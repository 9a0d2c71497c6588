/*
 * Keeps the ways one after another in a flat vector: with 101 points, way 2 point 5 is element
 * 207. Until Allocate has run, m_points is 0 and Index refuses every access.
 */
#include "engine/FilterTransferTable.h"

#include <stdexcept>

void FilterTransferTable::Allocate(int lastPoint)
{
    m_points = lastPoint >= 0 ? static_cast<size_t>(lastPoint) + 1 : 0;
    m_values.assign(WayCount * m_points, Complesso{});
}

size_t FilterTransferTable::Index(int way, int point) const
{
    // Checks the point by itself, because one past a way's end would otherwise land in the next
    // way's values.
    if (way < 0 || way >= WayCount || point < 0 || static_cast<size_t>(point) >= m_points)
        throw std::out_of_range("transfer table index outside its size");
    return static_cast<size_t>(way) * m_points + static_cast<size_t>(point);
}
