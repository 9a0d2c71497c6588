#pragma once
#include "graphs/common/StoredProperties.h"

#include <QString>

#include <map>

// A host's store of the stored properties of one control instance, kept in memory. Keys are held
// in lower case; a value equal to the writer's default is not kept.
class HostPropertyStore : public StoredPropertyReader, public StoredPropertyWriter
{
public:
    Variant ReadProperty(const QString& key, const Variant& defaultValue) const override;
    void WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue) override;

    // Sets a value as the host's stored data holds it, whatever the default.
    void Set(const QString& key, const Variant& value) { m_values[Folded(key)] = value; }
    bool Contains(const QString& key) const { return m_values.count(Folded(key)) != 0; }
    int Size() const { return static_cast<int>(m_values.size()); }

    // Whether a stored value equals a default the way the host compares them: numbers, Booleans
    // (True is -1) and the empty value by number; texts and the empty value by their text; a
    // number and a text, or a Boolean and a text, never.
    static bool SameValue(const Variant& a, const Variant& b);

private:
    static QString Folded(const QString& key) { return key.toLower(); }
    std::map<QString, Variant> m_values;
};
