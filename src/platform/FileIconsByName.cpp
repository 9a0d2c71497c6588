#include "platform/FileIconsByName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace {

// The type the name gives, as the file's extension names it; an invalid type when none does.
QMimeType TypeByName(const QFileInfo& info)
{
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    return types.isEmpty() ? QMimeType() : types.constFirst();
}

bool IsDriveRoot(const QFileInfo& info) { return QDir(info.absoluteFilePath()).isRoot(); }

} // namespace

QIcon FileIconsByName::icon(const QFileInfo& info) const
{
    if (IsDriveRoot(info))
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    const QMimeType type = TypeByName(info);
    if (type.isValid()) {
        const QIcon byType = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        if (!byType.isNull())
            return byType;
    }
    return icon(File);
}

QString FileIconsByName::type(const QFileInfo& info) const
{
    // A folder, a drive and a link are named by their kind, which asks nothing of their content.
    if (!info.isFile() || IsDriveRoot(info))
        return QFileIconProvider::type(info);
    const QMimeType type = TypeByName(info);
    if (type.isValid())
        return type.comment().isEmpty() ? type.name() : type.comment();
    // The words the toolkit's dialog writes for a file whose type it does not know.
    return info.suffix().isEmpty()
        ? QCoreApplication::translate("QAbstractFileIconProvider", "File")
        : QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(info.suffix());
}
