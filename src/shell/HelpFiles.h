#pragma once
#include <QString>

class DocumentOpener;

// The help pages beside the program: "help-it.hta" for Italian, "help-en.hta" for any other
// language.
class HelpFiles
{
public:
    HelpFiles(QString programFolder, DocumentOpener& opener);

    // HelpFile and HelpAvailable for the current language file.
    void SetHelpFile(const QString& currentLanguage);
    // Opens the help page of the current language when it exists; nothing otherwise.
    void OpenHelp(const QString& currentLanguage);

    QString HelpFile;
    bool HelpAvailable = false;

private:
    QString HelpFileOf(const QString& currentLanguage) const;

    QString m_programFolder;
    DocumentOpener& m_opener;
};
