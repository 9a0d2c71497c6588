#pragma once
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/bode/store/BodeRedraw.h"

// A whole redraw of a store on a view without a widget: its state step, then its picture.
inline BodePicture Redrawn(BodeCurveStore& store, BodeView& view, const TextMeasure& measure, std::int32_t width,
                           std::int32_t height)
{
    const PreparedRedraw prepared = PrepareRedraw(store, view, measure, width, height);
    return ComposeRedraw(store, view, prepared, measure, width, height);
}
