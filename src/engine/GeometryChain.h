#pragma once

struct AcousticEngine;

// The listening-geometry chain that every change of the geometry, of a driver or of the whole
// project runs before recomputing the curves: the model's geometry, the path levels and phases,
// the vertical polar circle and the room directions.
void GeometryChain(AcousticEngine& engine);
