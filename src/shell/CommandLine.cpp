#include "shell/CommandLine.h"

RigaDiComando ParseCommandLine(const QStringList& arguments, const QString& extensions)
{
    RigaDiComando riga;
    const QString command = arguments.join(u' ');
    for (const QString& extension : extensions.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype p = command.indexOf(extension, 0, Qt::CaseInsensitive);
        if (p < 0)
            continue;
        riga.StartFile = command.left(p + extension.size());
        if (riga.StartFile.startsWith(u'"'))
            riga.StartFile.remove(0, 1);
        break;
    }
    for (const QString& argument : arguments) {
        if (argument.compare(QLatin1String("/s"), Qt::CaseInsensitive) == 0)
            riga.NoSplash = true;
    }
    return riga;
}
