#pragma once
#include <QString>

struct Progetto;

// Whether a listening position typed into the results window (distance in cm, vertical angle in
// degrees, as texts) keeps the project's listening geometry finite. The geometry is worked out
// on a copy; a distance so large that a path length or angle no longer fits a single-precision
// number would be stored as infinite and fail every later computation, so it is refused.
bool ListeningPositionFinite(const Progetto& project, const QString& distance, const QString& verticalAngle);
