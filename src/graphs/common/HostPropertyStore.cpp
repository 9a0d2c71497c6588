/*
 * Holds properties under folded keys and stores only values that differ from their default.
 */
#include "graphs/common/HostPropertyStore.h"

namespace {

bool IsNumberLike(const Variant& value) { return value.IsNumeric() || value.kind() == Variant::Kind::Boolean; }

} // namespace

bool HostPropertyStore::SameValue(const Variant& a, const Variant& b)
{
    if (a.IsEmpty() && b.IsEmpty())
        return true;
    const bool aText = a.kind() == Variant::Kind::Text;
    const bool bText = b.kind() == Variant::Kind::Text;
    // An empty value is compared as the kind of its partner, text here and number below; text
    // against a number falls through to the plain comparison.
    if ((aText || a.IsEmpty()) && (bText || b.IsEmpty()))
        return a.ToText() == b.ToText();
    if ((IsNumberLike(a) || a.IsEmpty()) && (IsNumberLike(b) || b.IsEmpty()))
        return a.ToDouble() == b.ToDouble();
    return a == b;
}

Variant HostPropertyStore::ReadProperty(const QString& key, const Variant& defaultValue) const
{
    const auto found = m_values.find(Folded(key));
    return found == m_values.end() ? defaultValue : found->second;
}

void HostPropertyStore::WriteProperty(const QString& key, const Variant& value, const Variant& defaultValue)
{
    // Writing the default removes an earlier entry, so a later read returns whatever default its
    // caller passes.
    if (SameValue(value, defaultValue))
        m_values.erase(Folded(key));
    else
        m_values[Folded(key)] = value;
}
