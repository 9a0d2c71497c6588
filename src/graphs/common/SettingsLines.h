#pragma once
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/SettingsLineWriter.h"

#include <cstdint>

// A graph's settings file is listed once, as a template over one of these: the same list of lines
// writes a file (from const fields) and reads one (into the fields).
struct SettingsLinesWriting
{
    SettingsLineWriter& w;
    void Boolean(bool v) { w.Boolean(v); }
    void Integer(std::int16_t v) { w.Integer(v); }
    void Long(std::int32_t v) { w.Integer(v); }
    // A switch written as the 16-bit number -1 or 0 rather than in the Boolean form.
    void IntegerSwitch(bool v) { w.Integer(v ? -1 : 0); }
    void Single(float v) { w.Single(v); }
    void Text(const QString& v) { w.Text(v); }
    void Reserved(int count) { w.Reserved(count); }
};

// A line that gives nothing leaves its field as it was.
struct SettingsLinesReading
{
    SettingsLineReader& r;
    template <class T, class Value>
    static void Take(T& field, const std::optional<Value>& value)
    {
        if (value)
            field = static_cast<T>(*value);
    }
    void Boolean(bool& v) { Take(v, r.Boolean()); }
    void Integer(std::int16_t& v) { Take(v, r.Integer16()); }
    void Long(std::int32_t& v) { Take(v, r.Integer32()); }
    void IntegerSwitch(bool& v)
    {
        if (const std::optional<std::int16_t> value = r.Integer16())
            v = *value != 0;
    }
    void Single(float& v) { Take(v, r.Single()); }
    void Text(QString& v) { Take(v, r.Text()); }
    void Reserved(int count) { r.Skip(count); }
};
