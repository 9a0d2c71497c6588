#include "online/UploadSettings.h"

#include <QFileInfo>
#include <QSettings>

UploadSettings ReadUploadSettings(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    const QSettings file(path, QSettings::IniFormat);
    const auto text = [&](const char* key) { return file.value(QStringLiteral("upload/") + key).toString(); };
    return {text("server"), text("user"), text("password"), text("ca_file")};
}
