#pragma once
#include <QStringList>

class Program;

// What a person reads against what the program holds, after any step: each box and read-out that
// shows a value of the project shows a text the program writes for that value, and stands for
// that very value (the listening distance and angles in both their boxes, the polar frequency and
// the diagram's reference level, the filter windows' cells, the project's title in the name plate). A box that holds a
// refused text, marked for the person to mend, shows no value of the project. One line per fault.
QStringList ShownValueFaults(Program& program);

// Every window of the program that shows lies whole on its screen's available area, and the main
// window's area holds the windows of the layout, each shown whole at a size that shows something
// (WindowFaults, whichever of them stands in front). One line per fault.
QStringList OffScreenFaults(Program& program);
