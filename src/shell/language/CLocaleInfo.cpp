#include "shell/language/CLocaleInfo.h"

QString CLocaleInfo::LocaleInfo(int itemType) const
{
    if (itemType != LOCALE_SLANGUAGE)
        return QString();
    // Qt's native name of English is the regional variant ("American English"); the language's
    // own plain name is what the program compares with its file names.
    QString language = locale_.language() == QLocale::English ? QStringLiteral("English")
                                                              : locale_.nativeLanguageName();
    if (language.isEmpty())
        language = QLocale::languageToString(locale_.language());
    if (!language.isEmpty())
        language[0] = language[0].toUpper();
    const QString country = locale_.nativeTerritoryName();
    return country.isEmpty() ? language : language + " (" + country + ")";
}
