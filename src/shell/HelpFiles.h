#pragma once
#include "platform/LinkOpener.h"

#include <QString>

class DocumentOpener;
class LanguageTexts;
class MessageBoxService;

// The help pages beside the program: "help-it.hta" for Italian, "help-en.hta" for any other
// language. Linux desktops give ".hta" no web-page type, so the build lays each page beside its
// pictures also as "help-it.html" and "help-en.html"; that copy is the one handed to the browser
// when it is there.
class HelpFiles
{
public:
    HelpFiles(QString programFolder, DocumentOpener& opener, MessageBoxService& messages, const LanguageTexts& texts);

    // HelpFile and HelpAvailable for the current language file.
    void SetHelpFile(const QString& currentLanguage);
    // Opens the help page of the current language when it exists; nothing otherwise. When no
    // program on the system can open it, a message names the page's full path instead.
    void OpenHelp(const QString& currentLanguage);

    // The page given to the browser for the help file: its web-page copy when there is one.
    static QString PageToOpen(const QString& helpFile);

    QString HelpFile;
    bool HelpAvailable = false;

private:
    QString HelpFileOf(const QString& currentLanguage) const;

    QString m_programFolder;
    LinkOpener m_links;
};
