#pragma once

struct AcousticEngine;

// The listening-geometry chain that every change of the geometry, of a driver or of the whole
// project runs before recomputing the curves: the model's geometry, the path levels and phases,
// the vertical polar circle and the room directions. A change that cannot move the polar circle
// (an angle of the listening point) may leave it out.
void GeometryChain(AcousticEngine& engine, bool withPolarCircle = true);
