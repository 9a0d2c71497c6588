#include "shell/language/CLocaleInfo.h"

QString CLocaleInfo::LocaleInfo(int itemType) const
{
    if (itemType != LOCALE_SLANGUAGE)
        return QString();
    // Qt's native name of English is the regional variant ("American English"); the language's
    // own plain name is what the program compares with its file names.
    QString language = m_locale.language() == QLocale::English ? QStringLiteral("English")
                                                               : m_locale.nativeLanguageName();
    if (language.isEmpty())
        language = QLocale::languageToString(m_locale.language());
    if (!language.isEmpty())
        language[0] = language[0].toUpper();
    const QString country = m_locale.nativeTerritoryName();
    return country.isEmpty() ? language : language + " (" + country + ")";
}
