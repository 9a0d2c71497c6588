/*
 * Separates the splash switch from the pieces of a single path, then rebuilds that path.
 */
#include "shell/CommandLine.h"

CommandLineOptions ParseCommandLine(const QStringList& arguments)
{
    CommandLineOptions line;
    QStringList pieces;
    for (const QString& argument : arguments) {
        if (argument.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0)
            line.NoSplash = true;
        else if (!argument.isEmpty())
            pieces << argument;
    }
    line.StartFile = pieces.join(u' ');
    if (line.StartFile.startsWith(u'"'))
        line.StartFile.remove(0, 1);
    // A lone quote is already removed above, leaving empty text that this test passes by.
    if (line.StartFile.endsWith(u'"'))
        line.StartFile.chop(1);
    return line;
}
