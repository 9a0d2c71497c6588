#pragma once
#include "base/LanguageTexts.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct StatoApplicazione;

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
    explicit clsLanguageSupport(QString programFolder,
                                std::function<QString()> systemLanguageName = {},
                                StatoApplicazione* state = nullptr);

    void Initialize();
    void SetLanguage(const QString& fileName);
    QString LanguageString(int index) const override;
    QString CurrentLanguage() const;
    QString SystemLanguage() const;
    int CurrentLanguageIndex() const { return currentLanguageIndex_; }
    void SetCurrentLanguageIndex(int index);
    int LanguagesCount() const { return languagesCount_; }
    QString Language(int index) const;

private:
    void ListLanguageFiles();
    // Reads the whole file before touching the table, so a failed read leaves the current
    // language in force; false when the file could not be read.
    bool ReadLanguageStrings(const QString& fileName);
    void MakeCurrent(int slot);

    QString programFolder_;
    std::function<QString()> systemLanguageName_;
    StatoApplicazione* state_;
    std::array<QString, MaxLanguages> languages_;
    int languagesCount_ = 0;
    std::array<QString, MaxEntries> strings_;
    int entryCount_ = 0;
    int currentLanguageIndex_ = 0;
};
