#pragma once
#include "engine/Progetto.h"

#include <QString>
#include <QStringList>

#include <map>
#include <ostream>
#include <vector>

struct AcousticEngine;
class Program;

// The fields in which two project records differ, each named as the record names it:
// "Generale(3)", "Sistema(1)", "Via(1).Attiva", "Via(0).Parametro(3)", "Via(0).Z(2)",
// "Altoparlante(1).Parametro(12)", "Altoparlante(0).Geometria(0)", "Altoparlante(2).Polarita", with
// both values after an equals sign, so that a failure shows what changed and how.
QStringList RecordDifferences(const Progetto& before, const Progetto& after);

// The names of the fields alone, as RecordDifferences gives them before the values.
QStringList FieldsOf(const QStringList& differences);

// "Curves(w)" for each driver whose stored curves differ.
QStringList CurveDifferences(const DriverCurveSet& before, const DriverCurveSet& after);

// A project file as its reader gives it back: the record and, from a ".tarvo" file, the driver
// curves. False when the file cannot be read.
bool ReadProjectFile(Program& program, const QString& path, Progetto& project, DriverCurveSet& curves);

// Every curve the result graphs hold switched on, by graph and number, with its values: what the
// windows show of a design.
using ShownCurveSet = std::map<QString, std::vector<float>>;
ShownCurveSet ShownCurves(const AcousticEngine& engine);

// The names of the curves that one set shows and the other does not, or shows with other values.
QStringList ShownCurveDifferences(const ShownCurveSet& before, const ShownCurveSet& after);

// Which ways are on, and how many the design has: "ways 3, on 0 2".
QString WaysOn(const Progetto& project);

// A text prints as its characters.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
