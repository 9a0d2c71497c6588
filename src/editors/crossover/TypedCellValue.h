#pragma once
#include <QString>

#include <optional>

// The values a person may give a ladder component in its value box, by typing, stepping or
// pasting: 0, or a value between the ends the typed limits set for a cell, whatever its kind. An
// empty box reads 0, which the commit turns into the element's neutral value.

// The value a box's text stands for (the number before its unit), or nothing when the text holds
// no number or one outside the range.
std::optional<float> TypedCellValue(const QString& text);
