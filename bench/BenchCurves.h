#pragma once
#include "graphs/bode/store/BodeCurveStore.h"

#include <cmath>

// Enables and shows the first `count` curves of a store, each a slow wave across its scale.
inline void FillWavyCurves(BodeCurveStore& store, int count)
{
    for (int c = 0; c < count; ++c) {
        const BodeCurve& curve = store.Curve(c);
        for (int i = 0; i <= 500; ++i)
            store.SetCurves(c, i, curve.YMin + curve.YRange * static_cast<float>(0.5 + 0.45 * std::sin(i / 40.0 + c)));
        store.SetCurveEnabled(c, true);
        store.SetCurveVisible(c, true);
    }
}
