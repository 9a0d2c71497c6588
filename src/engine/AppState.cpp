/*
 * Builds the version text: 2, 5 and 1 give v2.5.1.
 */
#include "engine/AppState.h"

QString FormatProgramVersion(int major, int minor, int revision)
{
    return QStringLiteral("v%1.%2.%3").arg(major).arg(minor).arg(revision);
}
