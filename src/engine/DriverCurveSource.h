#pragma once
#include "engine/Progetto.h"

#include <array>

struct AcousticEngine;

// The parameters a driver's curves are made of, as the synthesis reads them (single precision):
// its type, diameter, resonance, Re, Qts, Qms, sensitivity, Le, upper roll-off and slope. Its
// name and the rest of its parameters leave its curves as they are.
struct CurveMakingParameters
{
    std::array<float, 11> values{};
    bool operator==(const CurveMakingParameters&) const = default;
};

CurveMakingParameters CurveMakingParametersOf(const DatiAltoparlante& driver);

// The curves a project file gave a driver, kept with the parameters the file gave with them.
struct FileDriverCurves
{
    bool held = false;
    CurveMakingParameters parameters;
    CurveVia curves;
};

// Gives every driver with an Re above 0 the curves of the parameters it holds: the curves its
// project file gave it while it holds the parameters the file gave with them, otherwise the
// curves synthesised from its parameters. A driver without an Re keeps its curves and flags.
// Every road that writes a driver's parameters, or restores them, ends here, so that what the
// graphs show, what both formats save and what each opens again are the same curves.
void MakeDriverCurves(AcousticEngine& engine);
