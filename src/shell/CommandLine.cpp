#include "shell/CommandLine.h"

CommandLineOptions ParseCommandLine(const QStringList& arguments, const QString& extensions)
{
    CommandLineOptions line;
    const QString command = arguments.join(u' ');
    for (const QString& extension : extensions.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype p = command.indexOf(extension, 0, Qt::CaseInsensitive);
        if (p < 0)
            continue;
        line.StartFile = command.left(p + extension.size());
        if (line.StartFile.startsWith(u'"'))
            line.StartFile.remove(0, 1);
        break;
    }
    for (const QString& argument : arguments) {
        if (argument.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0)
            line.NoSplash = true;
    }
    return line;
}
