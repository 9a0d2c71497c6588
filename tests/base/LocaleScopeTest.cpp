#include "support/LocaleScope.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

namespace {

std::string CDecimalPoint() { return std::localeconv()->decimal_point; }

// A test's locale is the C library's too, and comes back whole at the end; a comma locale the
// machine lacks fails the test that asks for it instead of letting it run in another.
TEST(LocaleScope, SetsTheCLibrarysLocaleAndFailsWhenTheMachineLacksIt)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const QLocale qtBefore;
    for (const QLocale& comma : {LocaleScope::Italian(), LocaleScope::German()}) {
        const LocaleScope scope(comma);
        EXPECT_EQ(CDecimalPoint(), ",") << comma.name().toStdString();
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
        {
            const LocaleScope point(QLocale::c());
            EXPECT_EQ(CDecimalPoint(), ".");
            const LocaleScope fixture(LocaleScope::UnlessChosen{}, LocaleScope::Italian());
            EXPECT_EQ(CDecimalPoint(), ".") << "a locale chosen first stays";
        }
        EXPECT_EQ(CDecimalPoint(), ",");
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
    EXPECT_EQ(QLocale(), qtBefore);

    // Faroese writes a decimal comma, and no machine of the project makes its locale.
    EXPECT_THROW(LocaleScope(QLocale(QLocale::Faroese, QLocale::FaroeIslands)), std::runtime_error);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

} // namespace
