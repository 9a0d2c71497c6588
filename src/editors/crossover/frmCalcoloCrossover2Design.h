#pragma once
#include "base/RoundEven.h"
#include "base/Variant.h"

#include <cmath>

// What both the build of the crossover design dialog's controls and its behaviour use: the design
// places in twips, the positions of its texts in the language files, and how it reads the record.
namespace frmCalcoloCrossover2Design {

constexpr int kDialogWidth = 8520;
constexpr int kPanelPitch = 1980; // twips between the driver panels
constexpr int kDriverPanelTop = 375;
constexpr int kDriverPanelHeight = 1410;
constexpr int kButtonHeight = 375;

constexpr int kAllPassText = 19;
constexpr int kConstantPowerText = 20;
constexpr int kCompromiseText = 21;

// A whole number of the record, or -1 where it holds none that fits.
inline int WholeNumber(const Variant& value)
{
    const double number = value.ToDouble();
    return std::isfinite(number) && std::fabs(number) < 1e6 ? static_cast<int>(RoundHalfEven(number)) : -1;
}

inline bool EmptyOrZero(const Variant& value) { return value.IsEmpty() || value.ToDouble() == 0.0; }

} // namespace frmCalcoloCrossover2Design
