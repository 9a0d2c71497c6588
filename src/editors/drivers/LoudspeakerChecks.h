#pragma once
#include <optional>

// What the driver editor's fields hold when it checks them: the name's emptiness, the selected
// type (-1: none) and the numbers of the numeric fields.
struct LoudspeakerFieldValues
{
    bool nameEmpty = false;
    int type = -1;
    float D = 0, Re = 0, Le = 0, Fs = 0, Qts = 0, Qms = 0, Spl = 0, Fa = 0, Qa = 0, slope = 0;
};

// The driver editor's checks, in their fixed order. Returns nothing when every check passes,
// otherwise the parameter index of the field that the first failing check refuses: ParTipo for a
// missing type, which marks no field.
std::optional<int> FirstRefusedField(const LoudspeakerFieldValues& v);
