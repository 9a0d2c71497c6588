#pragma once
#include <QString>
#include <QStringList>

// The units the program writes after a number and reads back, each in every form a person writes
// it in: one list, so that a box takes its own unit however it is written and knows every other
// unit for one that is not its own, never for a part of its number.
//
// The forms: "µF" with the micro sign or the Greek mu, "uF", and the prefix alone ("µ", "μ", "u");
// "mH"; "Ω" (the Greek omega or the ohm sign) and "ohm"; "Hz"; "dB"; "deg" and "°"; "cm"; "mm"
// (the drivers' diameter); "m³"; "msec"; "dB/oct". The same quantities written with another prefix ("kΩ",
// "nF", "µH", "kHz", "m", "ms"), and a prefix alone ("k", "M", "n", "p"), are units too, which a
// box of another unit never takes.
//
// Letter case is ignored ("uf", "UF", "Ohm", "OHM", "hz", "DEG"), except in the prefix that tells
// milli from mega: the first letter of "mH", "mm" or "msec" is the small m ("MH" is a megahenry,
// never the box's millihenry), and the M of "MHz" or "MΩ" the capital.

// Every form of the unit a box writes after its numbers, or shows in its caption (given as the
// box writes it, blanks around it or not); the unit alone where the program knows no other form
// of it; none for "".
QStringList FormsOfUnit(const QString& unit);

// What a word written after a number is to a box whose unit has the given forms (none for a box
// without a unit): its own unit; another unit, a prefix, or what is written of a unit so far (its
// first characters) or left of one after deleting some of its characters ("m" of "mH", "F" of
// "µF"), which stands for no value; or no unit at all.
enum class UnitWord { Own, NotOwn, NoUnit };
UnitWord JudgeUnitWord(const QString& word, const QStringList& ownForms);

// The unit a caption shows in parentheses ("Re (ohm):", "Distance (cm):", "Angle (°):"), or is
// ("dB/oct:"), for the box beside it to take as its own; "" when it shows none of the program's.
QString UnitInCaption(const QString& caption);

// Every length the program writes ("mm", "cm", "m"), for a box whose quantity is a length in no
// unit of its own (a pen's width on the screen): a length unit after its number names no other
// quantity.
QStringList LengthForms();
