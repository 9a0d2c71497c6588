#pragma once
#include "base/TypedValueLimits.h"
#include "base/WrittenForm.h"
#include "engine/Progetto.h"

#include <span>

// The values a project file may hold where the computation reads them: the range in which every
// curve computed from them stays finite and no computation step fails (the ranges themselves are
// in base/TypedValueLimits.h, beside the typed ones). A file value outside its range is refused
// where it is read, with the line that holds it; a value nothing computes from (a carried entry)
// only has to be a finite number when it is one.

// The four arrays of values of the record.
enum class ValueArray { General, System, Way, Driver };

struct RangedValue
{
    ValueArray array;
    int index;
    ValueRange range;
};

// Every entry of the four arrays that the computation reads as a number, with its range.
std::span<const RangedValue> RangedValues();

// What entry `index` of `array` takes, as far as the length of its item goes: a number where the
// program reads one (RangedValues(), the kinds of filter and driver, the compensation network's
// values); a text as long as its use where the program shows, prints or compares one (title, date
// and author, notes, a driver's name, a way's alignment, base/TextLimits.h); elsewhere a value or
// a text of a line, which the program carries as it read it.
SlotItems EntryItems(ValueArray array, int index);

// Whether `value`, read into entry `index` of `array`, may stand in the record: within its range
// where the computation reads it, else finite when it is a number. The compensation values of a
// way are recomputed from the driver before each use, and the program itself stores whatever that
// computation gave, infinities included, so they are taken as they come.
bool FileValueAccepted(ValueArray array, int index, const Variant& value);

// The range of entry `index` of `array`: its own where the computation reads it, else every finite
// number.
ValueRange FileValueRange(ValueArray array, int index);

// Listening geometry of a driver (`Geometria`), by index.
ValueRange GeometryRange(int index);
// A ladder cell's value where the ladder computes with it as an element: an inductor's, a
// capacitor's or a resistor's.
ValueRange CellValueRange();
// A ladder cell's value by the cell's kind (`TipoCella`). An R cell's value is a resistance whatever
// the kind (the ladder adds it, and the filter window shows a positive one as a resistor), so it is
// held to CellValueRange(); so is a Z, Za or Zb cell's where the kind is an element's. An open or a
// short Z, Za or Zb cell stands for no element, whatever its value, which only has to be a number a
// single holds, so that it is written again as it was read.
ValueRange CellValueRange(int kind, bool rCell);
// A point of a driver curve: 0 level in dB, 1 phase in degrees, 2 impedance modulus in ohm, 3
// impedance phase in degrees.
ValueRange CurveValueRange(int curve);
