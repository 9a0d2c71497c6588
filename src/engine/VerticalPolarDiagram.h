#pragma once
#include <cstdint>

struct AcousticEngine;

// The vertical polar diagram: the level of the whole loudspeaker on the half circle in the
// vertical plane around the tweeter, radius its listening distance, from 90 degrees below to 90
// degrees above its axis, at one grid point of the response graph. Each active way whose level
// curve is enabled adds its level and phase at that point, its path to the point on the circle
// and its piston's directivity (vertically at the angle its own driver sees the point,
// horizontally at the project's horizontal listening angle). Neither the floor nor the room plays
// a part.

// Fills curve `curva` of the polar graph at every whole degree from -90 to 90 (dB) and enables it.
// A point above 500 is taken as 500.
void DiagrammaPolareVerticale(AcousticEngine& engine, int16_t point, int16_t curva);

// Curve 0 at the point; the polar graph is told its curves changed unless a global recomputation
// runs, and the results window shows the polar graph's reference level with two decimals.
void CalcolaDiagrammaPolareVerticale(AcousticEngine& engine, int16_t point);
