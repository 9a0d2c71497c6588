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

struct SettingsLinesReading
{
    SettingsLineReader& r;
    void Boolean(bool& v) { v = r.Boolean(); }
    void Integer(std::int16_t& v) { v = r.Integer16(); }
    void Long(std::int32_t& v) { v = r.Integer32(); }
    void IntegerSwitch(bool& v) { v = r.Integer16() != 0; }
    void Single(float& v) { v = r.Single(); }
    void Text(QString& v) { v = r.Text(); }
    void Reserved(int count) { r.Skip(count); }
};
