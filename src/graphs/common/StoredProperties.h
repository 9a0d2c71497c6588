#pragma once
#include "base/Variant.h"

#include <QString>

// The keyed values a host window keeps for each graph instance placed on it. A graph reads them
// when the host loads and writes them when the host saves; keys are matched without regard to
// letter case.
class StoredPropertyReader
{
public:
    virtual ~StoredPropertyReader() = default;
    // The value under key, or defaultValue when the key is absent.
    virtual Variant ReadProperty(const QString& key, const Variant& defaultValue) const = 0;
};

class StoredPropertyWriter
{
public:
    virtual ~StoredPropertyWriter() = default;
    // Keeps the value only when it differs from defaultValue; otherwise the key is dropped, so
    // that a later read with the same default gives the same value back.
    virtual void WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue) = 0;
};
