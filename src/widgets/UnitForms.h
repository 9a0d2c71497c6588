#pragma once
#include <QString>
#include <QStringList>

// The units the program writes after a number and reads back, each in every form a person writes
// it in: one list, so that a box takes its own unit however it is written and knows every other
// unit for one that is not its own, never for a part of its number.
//
// The forms: "µF" with the micro sign or the Greek mu, "uF", and the prefix alone ("µ", "μ", "u");
// "mH"; "Ω" (the Greek omega or the ohm sign) and "ohm"; "Hz"; "dB"; "deg" and "°"; "cm"; "m³";
// "msec". The same quantities written with another prefix ("kΩ", "nF", "µH", "kHz", "mm", "ms")
// are units too, which no box takes. Letters are compared as written: "MH" is no millihenry.

// Every form of the unit a box writes after its numbers (given as the box writes it, blanks
// around it or not); the unit alone where the program knows no other form of it; none for "".
QStringList FormsOfUnit(const QString& unit);
// Whether the text is a form of one of the program's units (or of its quantity with another
// prefix), or what a person has written of one
// so far (its first characters) or left of it after deleting some of its characters ("m" of "mH",
// "F" of "µF").
bool IsPartOfSomeUnit(const QString& text);
// The same for the given forms of one unit.
bool IsPartOfUnit(const QString& text, const QStringList& forms);
