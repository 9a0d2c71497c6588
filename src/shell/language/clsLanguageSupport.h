#pragma once
#include "base/LanguageTexts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct AppState;

// Lists the language files (*.lng) of the program's folder, reads the current one into a table of
// texts and answers lookups by position. One instance, `Lingua`, serves the whole program.
class clsLanguageSupport : public LanguageTexts
{
public:
    static constexpr int MaxLanguages = 51;
    static constexpr int MaxEntries = 401;

    // programFolder: where the .lng files are. systemLanguageName: the full name of the system
    // language ("Italiano (Italia)"); by default asked of the platform. state, when given,
    // receives the routine and file being read for the error reporter.
    explicit clsLanguageSupport(QString programFolder, std::function<QString()> systemLanguageName = {},
                                AppState* state = nullptr);

    void Initialize();
    void SetLanguage(const QString& fileName);
    QString LanguageString(int index) const override;
    QString CurrentLanguage() const;
    QString SystemLanguage() const;
    int CurrentLanguageIndex() const { return m_currentLanguageIndex; }
    void SetCurrentLanguageIndex(int index);
    int LanguagesCount() const { return m_languagesCount; }
    QString Language(int index) const;

private:
    void ListLanguageFiles();
    // Reads the whole file before touching the table, so a failed read leaves the current
    // language in force; false when the file could not be read.
    bool ReadLanguageStrings(const QString& fileName);
    void MakeCurrent(int slot);

    QString m_programFolder;
    std::function<QString()> m_systemLanguageName;
    AppState* m_state;
    std::array<QString, MaxLanguages> m_languages;
    int m_languagesCount = 0;
    std::array<QString, MaxEntries> m_strings;
    int m_entryCount = 0;
    int m_currentLanguageIndex = 0;
};
