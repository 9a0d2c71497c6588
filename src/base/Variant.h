#pragma once
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

// A value that keeps the kind it was stored with, as the project record and the settings hold them:
// empty (never set), null, 16- or 32-bit integer, single or double, Boolean, text or date.
// An empty value reads as 0, False or "" depending on how it is used.
class Variant
{
public:
    enum class Kind { Empty, Null, Integer16, Integer32, Single, Double, Boolean, Text, Date };
    struct NullTag
    {
        bool operator==(const NullTag&) const = default;
    };

    Variant() = default;
    static Variant Null() { return Variant(NullTag{}); }
    static Variant Integer16(int16_t v) { return Variant(v); }
    static Variant Integer32(int32_t v) { return Variant(v); }
    static Variant Single(float v) { return Variant(v); }
    static Variant Double(double v) { return Variant(v); }
    static Variant Boolean(bool v) { return Variant(v); }
    static Variant Text(const QString& v) { return Variant(v); }
    static Variant Date(const QDateTime& v) { return Variant(v); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool IsEmpty() const { return kind() == Kind::Empty; }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsNumeric() const;

    // Number of the value: empty and null give 0, True gives -1, a text is read as a number
    // ("." or "," as decimal separator; unreadable text gives 0), a date gives its day count
    // from 30 December 1899 with the time as fraction.
    double ToDouble() const;
    float ToSingle() const { return static_cast<float>(ToDouble()); }
    // Rounded to the nearest integer, halves to the even neighbour. A number outside the 32-bit
    // range (or not a number) throws std::overflow_error.
    int32_t ToInteger() const;
    // Switch: empty, null, 0 and "" are False; any other number is True; "True"/"False" texts as named.
    bool ToBoolean() const;
    // Text for showing: empty and null give "", numbers use the user's locale decimal separator
    // (7 significant digits for a single, 15 for a double), Booleans "True"/"False",
    // dates in the locale's short form.
    QString ToText() const;

    // The stored value itself (only meaningful for the matching kind).
    int16_t AsInteger16() const { return std::get<int16_t>(m_value); }
    int32_t AsInteger32() const { return std::get<int32_t>(m_value); }
    float AsSingle() const { return std::get<float>(m_value); }
    double AsDouble() const { return std::get<double>(m_value); }
    bool AsBoolean() const { return std::get<bool>(m_value); }
    const QString& AsText() const { return std::get<QString>(m_value); }
    const QDateTime& AsDate() const { return std::get<QDateTime>(m_value); }

    // Same kind and same value.
    bool operator==(const Variant& other) const = default;

private:
    template <class T>
    explicit Variant(T v) : m_value(std::move(v))
    {}

    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, bool, QString, QDateTime> m_value;
};
