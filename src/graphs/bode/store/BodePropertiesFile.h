#pragma once
#include "graphs/bode/store/BodeCurve.h"
#include "graphs/bode/store/BodeGraphSettings.h"
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/SettingsLineWriter.h"

#include <array>

// The settings file of a Bode graph (".prs"): 716 lines, one value each. Lines 1-15 hold the look
// and the frequency axis, then each of the twenty curves has twenty lines and fourteen reserved
// ones, then come eleven switches of the properties dialog, the smoothing width, the range colour
// and nine reserved lines. The pen range, the print title, the file's own name, the curves' data
// and their Enabled switch are not in the file.
namespace BodePropertiesFile {
constexpr int LineCount = 716;
using CurveRecords = std::array<BodeCurve, 20>;

SettingsLineWriter Write(const BodeGraphSettings& settings, const CurveRecords& curves);

// Reads a whole file into `settings` (a working copy, of which the values not in the file stay as
// they are) and `curves` (which should start empty). The range colour goes to `rangeColor` as soon
// as its line is read. False when a line is missing or cannot be read as its type (a number that
// is not finite is none), when the axis or grid is one the graph cannot draw (see DrawableAxis), or
// when a curve's scale would end beyond the largest single.
bool Read(SettingsLineReader& reader, BodeGraphSettings& settings, CurveRecords& curves, GraphColour& rangeColor);

// An axis the frequency grid can hold: a start of 2, 20 or 200 Hz, at least one decade, ending at
// 200 kHz at the most; and a grid style 0 to 3.
bool DrawableAxis(float xMin, float xRange, std::int32_t gridStyle);
} // namespace BodePropertiesFile
