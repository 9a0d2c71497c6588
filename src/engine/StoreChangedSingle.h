#pragma once
#include "base/Variant.h"

// Stores the value in single precision where it differs from the stored one as single precision
// reads it: an unchanged value keeps its stored form (an empty one included), so that a file saved
// again writes it as it was.
inline void StoreChangedSingle(Variant& stored, float value)
{
    if (value != stored.ToSingle())
        stored = Variant::Single(value);
}
