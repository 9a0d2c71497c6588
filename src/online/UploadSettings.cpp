#include "online/UploadSettings.h"

#include "base/ReadRegularFile.h"

#include <QStringList>

namespace {

// Far more than four settings ever take.
constexpr qint64 kMaxUploadSettingsSize = 64 * 1024;

// A value as written after its "=", blanks around it removed; one pair of double quotes around
// the whole value is removed too, so a value may be quoted but never has to be.
QString ValueAsWritten(const QString& written)
{
    const QString value = written.trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

UploadSettings ReadUploadSettings(const QString& path)
{
    // The file is read by hand rather than as a generic settings file: such a reader takes a comma
    // for a list and a semicolon for a comment, and would change a password that holds one.
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxUploadSettingsSize);
    if (!bytes)
        return {};
    UploadSettings settings;
    bool inUpload = false;
    for (const QString& rawLine : QString::fromUtf8(*bytes).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            inUpload = line == QLatin1String("[upload]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inUpload || equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = ValueAsWritten(line.mid(equals + 1));
        if (key == QLatin1String("server"))
            settings.Server = value;
        else if (key == QLatin1String("user"))
            settings.User = value;
        else if (key == QLatin1String("password"))
            settings.Password = value;
        else if (key == QLatin1String("ca_file"))
            settings.CaFile = value;
    }
    return settings;
}
