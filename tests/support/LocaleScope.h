#pragma once
#include <QLocale>
#include <QString>

#include <clocale>
#include <stdexcept>
#include <string>

// The user's locale for one test, as a program started in it has it: Qt's default locale and the
// C library's (Qt's application sets the latter from the environment at start, so a conversion
// that still went through the C library would show here). A comma locale takes the machine's own
// (it_IT.UTF-8, de_DE.UTF-8: scripts/install-deps.sh makes them); a point locale takes C.UTF-8.
// When the C library does not then write the locale's decimal separator, the test fails instead
// of running in a locale it does not name. Both locales come back at the end of the scope.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) : m_previousC(std::setlocale(LC_ALL, nullptr)) { Take(locale); }
    // A fixture's locale, which a locale the test has already chosen (a scope open around the
    // fixture) overrides.
    struct UnlessChosen
    {};
    LocaleScope(UnlessChosen, const QLocale& locale)
        : m_previousC(std::setlocale(LC_ALL, nullptr)),
          m_taken(OpenScopes() == 0)
    {
        if (m_taken)
            Take(locale);
    }
    ~LocaleScope()
    {
        if (!m_taken)
            return;
        --OpenScopes();
        QLocale::setDefault(m_previousQt);
        std::setlocale(LC_ALL, m_previousC.c_str());
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

    static QLocale Italian() { return QLocale(QLocale::Italian, QLocale::Italy); }
    static QLocale German() { return QLocale(QLocale::German, QLocale::Germany); }

private:
    static int& OpenScopes()
    {
        static int open = 0;
        return open;
    }
    void Take(const QLocale& locale)
    {
        const bool comma = locale.decimalPoint() == QStringLiteral(",");
        const std::string name = comma ? locale.name().toStdString() + ".UTF-8" : std::string("C.UTF-8");
        const char* taken = std::setlocale(LC_ALL, name.c_str());
        const std::string separator = taken ? std::localeconv()->decimal_point : std::string();
        if (separator != (comma ? "," : ".")) {
            std::setlocale(LC_ALL, m_previousC.c_str());
            throw std::runtime_error("the C library has no locale " + name + " writing \"" + (comma ? "," : ".")
                                     + "\" (scripts/install-deps.sh makes it)");
        }
        QLocale::setDefault(locale);
        ++OpenScopes();
    }

    QLocale m_previousQt;
    std::string m_previousC;
    bool m_taken = true;
};
