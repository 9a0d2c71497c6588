#pragma once
#include "engine/NumericHelpers.h"

#include <vector>

// Each way's filter transfer on the frequency grid: Re the level in dB, Im the phase in degrees.
// Empty until it is sized; a way or point outside the sized range throws std::out_of_range.
class TabellaTrasferimento
{
public:
    static constexpr int Vie = 3;

    // Ways 0 to 2 and points 0 to lastPoint, every value (0, 0); any previous content is discarded.
    void Dimensiona(int lastPoint);
    int UltimoPunto() const { return static_cast<int>(punti_) - 1; }

    Complesso& operator()(int way, int point) { return valori_.at(Indice(way, point)); }
    const Complesso& operator()(int way, int point) const { return valori_.at(Indice(way, point)); }

private:
    size_t Indice(int way, int point) const;
    size_t punti_ = 0;
    std::vector<Complesso> valori_;
};
