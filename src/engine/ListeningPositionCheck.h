#pragma once

struct Progetto;

// Whether the project's listening geometry, worked out on a copy, holds only finite values. A
// distance or height so large that a path length or angle no longer fits a single-precision
// number would be stored as infinite and fail every later computation, so the boxes that give
// the geometry refuse it.
bool ListeningGeometryFinite(Progetto trial);

// The same for a listening position given in the results window (distance in cm, vertical angle
// in degrees) over the project's other values.
bool ListeningPositionFinite(const Progetto& project, float distance, float verticalAngle);
