#include "shell/HelpFiles.h"

#include "shell/DocumentOpener.h"

#include <QFileInfo>
#include <QUrl>

HelpFiles::HelpFiles(QString programFolder, DocumentOpener& opener)
    : programFolder_(std::move(programFolder)), opener_(opener)
{
}

QString HelpFiles::HelpFileOf(const QString& currentLanguage) const
{
    const bool italiano = currentLanguage.toLower() == QLatin1String("italiano.lng");
    return programFolder_ + (italiano ? "/help-it.hta" : "/help-en.hta");
}

bool HelpFiles::FileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void HelpFiles::SetHelpFile(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    HelpAvailable = FileExists(HelpFile);
}

void HelpFiles::OpenHelp(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    if (FileExists(HelpFile))
        opener_.Open(QUrl::fromLocalFile(HelpFile).toString());
}
