#pragma once
#include <QString>

#include <cstdint>

class LanguageTexts;
class QTextEdit;

// The help texts of the driver parameters, shown in a rich-text box of the driver editors. Rows
// follow the drivers table: 1 name, 2 Re, 3 Le, 4 Fs, 5 Qts, 6 Qms, 7 Fa, 8 Qa, 9 Spl, 10 slope,
// 11 D. Each text is the parameter's name and unit on a bold first line, then one or two
// description paragraphs, the pieces separated by an empty line; the first occurrence of the
// warning phrase (language text 300) is bold and red.

// The text of a row; "" for any other row.
QString DriverHelpText(const LanguageTexts& texts, int row);

// Replaces the box's text by the row's help text and formats it; another row leaves the box empty.
// A hidden box is left alone. The language texts are shown as plain text, never read as markup.
// The box's font is the largest, down to seven points, at which every help text of the language
// wraps at word ends (the widest word fits a line).
void MostraDescrizioneRiga(QTextEdit* box, const LanguageTexts& texts, int16_t row);

// The same for a driver-parameter index (1, 9, 11, 12, 17, 19, 21, 22, 31, 32 or 33); any other
// index leaves the box as it is.
void MostraDescrizioneParametro(QTextEdit* box, const LanguageTexts& texts, int16_t parameterIndex);
