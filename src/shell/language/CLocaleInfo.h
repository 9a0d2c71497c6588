#pragma once
#include <QLocale>
#include <QString>

// Asks the platform about the system locale. The program only wants the full name of the
// system language: the language in its own words, a blank and the country in parentheses,
// for example "Italiano (Italia)" or "English (United States)".
class CLocaleInfo
{
public:
    enum ItemType { LOCALE_SLANGUAGE = 2 };

    CLocaleInfo() : m_locale(QLocale::system()) {}
    explicit CLocaleInfo(const QLocale& locale) : m_locale(locale) {}

    // Kept for the callers that set it; Qt always honours the user's own locale choices.
    bool AllowUserOverride = true;

    // The text of one locale item; "" for an item the program does not know.
    QString LocaleInfo(int itemType) const;

private:
    QLocale m_locale;
};
