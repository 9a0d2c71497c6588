#include "shell/HelpFiles.h"

#include "files/FileIO.h"
#include "platform/DocumentOpener.h"

#include <QUrl>

HelpFiles::HelpFiles(QString programFolder, DocumentOpener& opener)
    : m_programFolder(std::move(programFolder)), m_opener(opener)
{
}

QString HelpFiles::HelpFileOf(const QString& currentLanguage) const
{
    const bool italiano = currentLanguage.toLower() == QLatin1String("italiano.lng");
    return m_programFolder + (italiano ? "/help-it.hta" : "/help-en.hta");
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
        m_opener.Open(QUrl::fromLocalFile(HelpFile).toString());
}
