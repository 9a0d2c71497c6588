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

// Reads a file into `settings` and `curves`, working copies whose values stay as they are where
// the file does not set them: the values not in the file, and those of a line that gives nothing
// (not readable as its type: a number that is not finite is none). A file that ends early sets
// the range colour alone, and only when every line up to it gave its value; one whose values have
// moved off their lines (SettingsLineReader::Shape) sets nothing. An axis or grid the
// graph cannot draw (see DrawableAxis) keeps the start, span and grid style it had, and a curve
// whose scale would end beyond the largest single the start and span it had. True when every line
// gave its value and nothing was kept back.
bool Read(SettingsLineReader& reader, BodeGraphSettings& settings, CurveRecords& curves);

// An axis the frequency grid can hold: a start of 2, 20 or 200 Hz, at least one decade, ending at
// 200 kHz at the most; and a grid style 0 to 3.
bool DrawableAxis(float xMin, float xRange, std::int32_t gridStyle);
} // namespace BodePropertiesFile
