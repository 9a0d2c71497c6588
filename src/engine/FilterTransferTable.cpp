#include "engine/FilterTransferTable.h"

#include <stdexcept>

void TabellaTrasferimento::Dimensiona(int lastPoint)
{
    punti_ = lastPoint >= 0 ? static_cast<size_t>(lastPoint) + 1 : 0;
    valori_.assign(Vie * punti_, Complesso{});
}

size_t TabellaTrasferimento::Indice(int way, int point) const
{
    if (way < 0 || way >= Vie || point < 0 || static_cast<size_t>(point) >= punti_)
        throw std::out_of_range("transfer table index outside its size");
    return static_cast<size_t>(way) * punti_ + static_cast<size_t>(point);
}
