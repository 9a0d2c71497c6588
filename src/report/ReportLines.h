#pragma once
#include <QColor>
#include <QString>

#include <functional>

class ReportPage;
class Variant;

// The lines the report sections are made of.

// Dark blue of the resistors and red of the reactive components, as the filter windows show them.
inline QColor ResistorColour() { return QColor(0, 0, 170); }
inline QColor ReactiveColour() { return QColor(221, 0, 0); }

// emptyLines empty lines, then the bold title at the left margin and a rule under it, shortened by
// shortening millimetres.
void SectionTitle(ReportPage& page, int emptyLines, const QString& title, float shortening = 0);
// The label at the left margin and the value at the second tab column.
void LabelRow(ReportPage& page, const QString& label, const QString& value);
// Column headings of the three ways from the line at y: in bold, at each way's tab column, the
// first line and the second line below it. The print position ends below the second lines.
void ColumnHeadings(ReportPage& page, double y, const std::function<QString(int)>& first,
                    const std::function<QString(int)>& second);
// A stored value as the report prints it: its text, trimmed.
QString ValueText(const Variant& value);
// A number with exactly two decimals in the user's number format, without digit grouping.
QString TwoDecimals(double value);
