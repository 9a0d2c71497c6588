#include "shell/HelpFiles.h"

#include "files/FileIO.h"

#include "platform/DocumentOpener.h"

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

void HelpFiles::SetHelpFile(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    HelpAvailable = FileExists(HelpFile, false);
}

void HelpFiles::OpenHelp(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    if (FileExists(HelpFile, false))
        opener_.Open(QUrl::fromLocalFile(HelpFile).toString());
}
