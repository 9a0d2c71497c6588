#pragma once
#include <QString>

class PolarCurveStore;

// The data table of the shown curves (enabled and visible) as the clipboard receives it: a line
// naming the program and its version, a line of column captions (the angle column's caption, then
// each shown curve's), then one row per whole degree of the span with each shown curve's value.
// Columns are separated by tabs and every line ends in CR LF. Numbers are written the same in
// every locale: "." before the decimals, no zero before it, no trailing zeros (-.25, .5, 12);
// values are first rounded to two decimals, halves to even.
QString PolarCurvesTable(const PolarCurveStore& store, const QString& versioneProgramma, const QString& angleCaption);

// A number in the table's form.
QString TableNumber(double value);
