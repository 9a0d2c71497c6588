#pragma once
#include "base/Variant.h"

#include <QString>

// The keyed values a host keeps for one graph instance. Keys are matched without regard to
// letter case; an absent key reads as the default handed in.
class PolarStoredPropertyReader
{
public:
    virtual ~PolarStoredPropertyReader() = default;
    virtual Variant ReadProperty(const QString& key, const Variant& defaultValue) const = 0;
};
