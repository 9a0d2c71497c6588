#pragma once
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"

#include <vector>

// Each way's filter transfer on the frequency grid: Re the level in dB, Im the phase in degrees.
// Empty until it is sized; a way or point outside the sized range throws std::out_of_range.
class FilterTransferTable
{
public:
    // Ways 0 to 2 and points 0 to lastPoint, every value (0, 0); any previous content is discarded.
    void Allocate(int lastPoint);
    int LastPoint() const { return static_cast<int>(m_points) - 1; }

    Complesso& operator()(int way, int point) { return m_values.at(Index(way, point)); }
    const Complesso& operator()(int way, int point) const { return m_values.at(Index(way, point)); }

private:
    size_t Index(int way, int point) const;
    size_t m_points = 0;
    std::vector<Complesso> m_values;
};
