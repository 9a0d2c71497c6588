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

// Reads a whole file into `settings` (a working copy, of which the values not in the file stay as
// they are) and `curves` (which should start empty). False when a line is missing or cannot be
// read as its type, or when the angle span is one the graph cannot show: a start angle other than
// -90, 0, 90, 180 or 270, or a span other than 90, 180, 270 or 360.
bool Read(SettingsLineReader& reader, PolarGraphSettings& settings, CurveRecords& curves);

// The start angles and spans the graph accepts.
bool IsShownStartAngle(std::int32_t angle);
bool IsShownAngleSpan(std::int32_t span);
}
