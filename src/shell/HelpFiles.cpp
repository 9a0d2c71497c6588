#include "shell/HelpFiles.h"

#include "base/LanguageTexts.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"
#include "platform/DocumentOpener.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr int kHelpNotOpenedText = 321;

} // namespace

HelpFiles::HelpFiles(QString programFolder, DocumentOpener& opener, MessageBoxService& messages,
                     const LanguageTexts& texts)
    : m_programFolder(std::move(programFolder)),
      m_opener(opener),
      m_messages(messages),
      m_texts(texts)
{}

QString HelpFiles::HelpFileOf(const QString& currentLanguage) const
{
    const bool italiano = currentLanguage.toLower() == QLatin1String("italiano.lng");
    return m_programFolder + (italiano ? "/help-it.hta" : "/help-en.hta");
}

QString HelpFiles::PageToOpen(const QString& helpFile)
{
    QString webPage = helpFile;
    webPage.replace(webPage.size() - 4, 4, QStringLiteral(".html"));
    return FileExists(webPage, false) ? webPage : helpFile;
}

void HelpFiles::SetHelpFile(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    HelpAvailable = FileExists(HelpFile, false);
}

void HelpFiles::OpenHelp(const QString& currentLanguage)
{
    HelpFile = HelpFileOf(currentLanguage);
    if (!FileExists(HelpFile, false))
        return;
    const QString page = PageToOpen(HelpFile);
    if (!m_opener.Open(QUrl::fromLocalFile(page).toString()))
        m_messages.Show(m_texts.LanguageString(kHelpNotOpenedText).arg(QDir::toNativeSeparators(page)),
                        MessageBoxService::Icon::Information, MessageBoxService::Buttons::Ok);
}
