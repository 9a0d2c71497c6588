#pragma once
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/SettingsLineWriter.h"
#include "graphs/polar/store/PolarCurve.h"
#include "graphs/polar/store/PolarGraphSettings.h"

#include <array>

// The settings file of a polar graph (".prs"): 158 lines, one value each. Lines 1-17 hold the
// look of the diagram, then each of the four curves has seven lines and 23 reserved ones, then
// come seven switches of the properties dialog and 14 reserved lines. RMin, the print title, the
// curves' data and their Enabled switch are not in the file.
namespace PolarPropertiesFile {
constexpr int LineCount = 158;
using CurveRecords = std::array<PolarCurve, 4>;

SettingsLineWriter Write(const PolarGraphSettings& settings, const CurveRecords& curves);

// Reads a file into `settings` and `curves`, working copies whose values stay as they are where
// the file does not set them: the values not in the file, and those of a line that gives nothing
// (not readable as its type). A file that ends early, or whose values have moved off their lines
// (SettingsLineReader::Shape), sets nothing. A start angle other than -90, 0, 90, 180 or 270 or a span
// other than 90, 180, 270 or 360 keeps the start and span the graph had, and a level span that is
// not finite the one it had. True when every line gave its value and nothing was kept back.
bool Read(SettingsLineReader& reader, PolarGraphSettings& settings, CurveRecords& curves);

// The start angles and spans the graph accepts.
bool IsShownStartAngle(std::int32_t angle);
bool IsShownAngleSpan(std::int32_t span);
}
