#pragma once
#include <QStringList>

#include <ostream>

class Program;

// What a person must see after every step, in the layout mode there is: every window of the mode
// shown, inside the main window's area, at least its least size, not hidden under another, and
// the filter windows in their ways' colours. One line per fault; empty when all is well.
QStringList WindowFaults(Program& program);

// Faults print as their lines.
inline void PrintTo(const QStringList& lines, std::ostream* out)
{
    *out << "\n  " << lines.join(QStringLiteral("\n  ")).toStdString();
}
