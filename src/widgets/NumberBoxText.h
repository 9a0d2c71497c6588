#pragma once
#include <QString>

#include <optional>

// The texts of a number box: how a value is shown and copied, and which texts a box reads back as
// a number. One rule for every box, so that one number has one text in every window and a box
// takes back every text it shows.

// The value with the decimals asked for in the user's format (as FormatDecimals writes it), in at
// most `characters` characters when that is above 0: a wider number gives up decimals, and one
// wider even without them is written with three significant digits in the exponent form
// ("1.23E+08", "1E+30"). A value that is not a number or infinite is named so ("NAN", "INF",
// "-INF"), never shown as a number it does not hold.
QString ShownNumberText(double value, int decimals, int characters = 0);
// The text that reads back as the very same single: about seven significant digits, more only where
// needed, the exponent written as the boxes show it ("1.2345679E+08"), the user's separator.
QString ExactNumberText(float value);
// The number a whole text writes, or nothing: blanks around it, an optional sign, digits with at
// most one decimal separator ("." or "," in any locale; never two, so "3,074.16" is no
// number), at least one digit, and an optional exponent (E or e, an optional sign, digits).
// Anything else, before or after, makes it no number: "77abc", "0.5e", "1.000,5". A separator
// with no digit after it ends the number ("3." is 3). It is a whole number by the same scan as
// FormOfNumberText's, so the two never disagree.
std::optional<double> WholeNumberText(const QString& text);

// What a text is on the way to a number, for a box that judges each edit: a character or a place no
// number has ("77abc", "4-5", "1E5E"); a number not yet whole or with more than one decimal
// separator, which the person may still mend ("-", ".", "1E", "3,074.16"); or a whole number.
enum class NumberTextForm { NoNumber, Unfinished, Whole };
NumberTextForm FormOfNumberText(const QString& text);
// Whether the number's only separator is the user's thousands separator before a group of three
// digits ("12,500" in English, "12.500" in Italian): a person may mean a thousand times the value the
// decimal point gives, so a box takes neither.
bool ReadsAsThousands(const QString& text);
