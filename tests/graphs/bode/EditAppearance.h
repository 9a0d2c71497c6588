#pragma once
#include "graphs/bode/store/BodeCurveStore.h"

// Changes a store's look the way its properties dialog does: a copy, edited and handed back whole,
// so nothing is announced or redrawn.
template <class Edit>
void EditAppearance(BodeCurveStore& store, Edit edit)
{
    BodeAppearance look = store.Appearance();
    edit(look);
    store.SetAppearance(look);
}
