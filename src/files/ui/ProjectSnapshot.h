#pragma once
#include "engine/DriverCurveSource.h"
#include "engine/Progetto.h"

#include <QString>

#include <array>

struct AcousticEngine;

// The open project as a whole, kept in memory so that it can be made the open project again:
// the record, the drivers' curves and where they came from, its file and format.
struct ProjectSnapshot
{
    Progetto project;
    DriverCurveSet curves{};
    std::array<FileDriverCurves, WayCount> fileCurves{};
    QString file;
    bool formatoQMT = false;
};

ProjectSnapshot TakeProjectSnapshot(const AcousticEngine& engine);
