/*
 * Picks a help page from the language file's name, ignoring letter case, and hands it to the link
 * opener. Both SetHelpFile and OpenHelp work out HelpFile afresh, so neither needs the other to
 * run first; OpenHelp leaves HelpAvailable as it was.
 */
#include "shell/HelpFiles.h"

#include "files/FileIO.h"

namespace {

constexpr int kHelpNotOpenedText = 321;

} // namespace

HelpFiles::HelpFiles(QString programFolder, DocumentOpener& opener, MessageBoxService& messages,
                     const LanguageTexts& texts)
    : m_programFolder(std::move(programFolder)),
      m_links(opener, messages, texts)
{}

QString HelpFiles::HelpFileOf(const QString& currentLanguage) const
{
    const bool italiano = currentLanguage.toLower() == QLatin1String("italiano.lng");
    return m_programFolder + (italiano ? "/help-it.hta" : "/help-en.hta");
}

QString HelpFiles::PageToOpen(const QString& helpFile)
{
    QString webPage = helpFile;
    // Swaps the last four characters, so the name must end in an extension of that length:
    // help-en.hta becomes help-en.html.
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
    m_links.OpenLocalPage(PageToOpen(HelpFile), kHelpNotOpenedText);
}
