#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// The values a person may give a ladder component in its value box, by typing, stepping or
// pasting: 0, or from 0.01 (the smallest value two decimals show) up to 100 mH for an inductor and
// 1000 µF or 1000 Ω for a capacitor or a resistor, the range in which every ladder the window can
// draw computes finitely (a series capacitor of 1e-34 µF already overflows it). An empty box reads
// 0, which the commit turns into the element's neutral value.

// The smallest value above 0 and the largest value a box of that kind accepts.
inline constexpr double kSmallestTypedCellValue = 0.01;
double LargestTypedCellValue(int32_t kind);
// The value a box's text stands for (the number before its unit), or nothing when the text holds
// no number or one outside the kind's range.
std::optional<float> TypedCellValue(const QString& text, int32_t kind);
