#pragma once
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"

// A whole redraw of a store without a widget: its state step, then its picture.
inline BodePicture Redrawn(BodeCurveStore& store, const TextMeasure& measure, std::int32_t width, std::int32_t height)
{
    const PreparedRedraw prepared = PrepareRedraw(store, measure, width, height);
    return ComposeRedraw(store, prepared, measure, width, height);
}
