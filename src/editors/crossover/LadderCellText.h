#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// How a ladder cell is named and written in a filter window: the slot tag of each cell kind, the
// unit after a value, the text a value is shown with, and the value an element takes when its box
// reads 0. Display, read-back and stepping all go through these, so the three never disagree.

// "CA" open, "CC" short, "L" inductor, "C" capacitor, "R" resistor; "" for any other kind.
QString CellTag(int32_t kind);
// The kind a tag names; nothing for a tag that names none.
std::optional<int32_t> TagKind(const QString& tag);
// " mH", " µF", " Ω" (the blank kept) for an inductor, capacitor or resistor; "" otherwise.
QString CellUnit(int32_t kind);
// The number of a cell's value with the decimals asked for, in at most kCellNumberCharacters
// characters: a wider number gives up decimals, and one wider even without them is written in the
// exponent form with three significant digits ("1.23E+08", "1E+30"), which the boxes read back.
// A value that is not a number or infinite is named so, never shown as a number.
inline constexpr int kCellNumberCharacters = 8;
QString CellNumberText(float value, int decimals);
// The text a loaded cell shows: the one text of its value (ReadBackText); nothing for a value of 0
// or less (the box keeps its text).
std::optional<QString> ShownValueText(float value, int32_t kind);
// The one text of a cell's value, loaded, read back or stepped: two decimals, from 100 up too, then
// the unit, so that a value shows alike after a start, Esc, Enter and a step.
QString ReadBackText(float value, int32_t kind);
// The value an inductor, capacitor or resistor read back as 0 is stored with: a value that keeps
// the element out of the way, by series (odd) or shunt (even) position.
float NeutralCellValue(int32_t kind, int position);
