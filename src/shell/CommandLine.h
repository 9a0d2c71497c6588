#pragma once
#include <QString>
#include <QStringList>

// What the command line asks of the start-up.
struct CommandLineOptions
{
    QString StartFile;     // the project file named on the command line
    bool NoSplash = false; // "/s": no splash window at start
};

// arguments: the command line after the program's own name. They are read as one text joined
// with blanks: the start file is everything up to and including the first of the extensions
// (a blank-separated list such as ".qmt", letter case ignored), without an opening double
// quote. "/s" counts only as a whole argument, in any letter case, so paths such as "/srv/..."
// do not suppress the splash window.
CommandLineOptions ParseCommandLine(const QStringList& arguments, const QString& extensions);
