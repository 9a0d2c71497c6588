/*
 * Maps two numeric folder identifiers to Qt's writable locations and trims the path they give.
 */
#include "files/SystemFolders.h"

#include <QStandardPaths>

QString WithoutTrailingSeparator(QString path)
{
    // Empty text matches neither ending and passes through unchanged.
    if (path.endsWith(u'/') || path.endsWith(u'\\'))
        path.chop(1);
    return path;
}

QString GetSpecialFolder(int identifier)
{
    QStandardPaths::StandardLocation location;
    switch (identifier) {
    case CSIDL_APPDATA:
        location = QStandardPaths::GenericDataLocation;
        break;
    case CSIDL_PERSONAL:
        location = QStandardPaths::DocumentsLocation;
        break;
    // Other identifiers must return here, since location has no value yet.
    default:
        return QString();
    }
    return WithoutTrailingSeparator(QStandardPaths::writableLocation(location));
}
