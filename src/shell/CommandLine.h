#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of the start-up.
struct CommandLineOptions
{
    QString StartFile;     // the project file named on the command line, whole
    bool NoSplash = false; // "/s": no splash window at start
};

// arguments: the command line after the program's own name, as the desktop or the shell split it.
// "/s", a whole argument in any letter case, before the path or after it, asks for no splash
// window; paths such as "/srv/..." do not. Every other argument is a piece of the one path the
// desktop passes: a path with blanks that reached the program unquoted arrives in pieces, which
// are joined again with a blank, and a double quote at its start or end is removed. Nothing else
// is cut from it, so a folder or file name that holds ".qmt" or ".tarvo" before its end stays in
// the path.
CommandLineOptions ParseCommandLine(const QStringList& arguments);
