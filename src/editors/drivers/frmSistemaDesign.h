#pragma once
#include "graphs/common/TwipsScale.h"

#include <array>

// Design places of the listening-geometry dialog, in twips, that both the build of its controls and
// the captions of the window place by.
namespace frmSistemaDesign {
// The tweeter height box and its caption end left of the tweeter's picture.
constexpr int kTweeterHeightRight = 3145;
constexpr std::array<int, 3> kOffsetRow{0, 2340, 3693};
} // namespace frmSistemaDesign
