#pragma once

// The stacking of the three filter windows, which the layout mode decides: a filter window asks
// for it when it is clicked, then brings itself to the front.
class FilterWindowOrder
{
public:
    virtual ~FilterWindowOrder() = default;
    virtual void OrdinaFinestreFiltro() = 0;
};
