#include "engine/AppState.h"
#include "base/Windows1252.h"
#include "shell/language/CLocaleInfo.h"
#include "shell/language/clsLanguageSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LanguageFolder : public testing::Test
{
protected:
    void Write(const QString& name, const QString& content)
    {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ToWindows1252(content));
    }
    // A file of n entries "<name> k".
    void WriteEntries(const QString& name, int n)
    {
        QString content;
        for (int k = 0; k < n; ++k)
            content += QString("%1,\"%2 %1\"\r\n").arg(k).arg(name);
        Write(name, content);
    }
    clsLanguageSupport Make(const QString& systemName)
    {
        return clsLanguageSupport(dir_.path(), [systemName] { return systemName; });
    }
    QTemporaryDir dir_;
};

TEST_F(LanguageFolder, ShortFileAfterLongFileHidesTheOldTexts)
{
    WriteEntries("italiano.lng", 10);
    WriteEntries("english.lng", 3);
    clsLanguageSupport lingua = Make("Italiano (Italia)");
    lingua.Initialize();
    EXPECT_EQ(lingua.CurrentLanguage(), QString("italiano.lng"));
    EXPECT_EQ(lingua.LanguageString(5), QString("italiano.lng 5"));
    lingua.SetLanguage("english.lng");
    EXPECT_EQ(lingua.LanguageString(2), QString("english.lng 2"));
    EXPECT_EQ(lingua.LanguageString(5), QString());
    EXPECT_EQ(lingua.LanguageString(-1), QString());
    EXPECT_EQ(lingua.LanguageString(401), QString());
}

TEST_F(LanguageFolder, EntriesAreIndexedByPositionWithMarkersAndCommas)
{
    Write("english.lng", "10,\"first[cr]second[cr]third\"\r\n20,\"a, b\"\r\n30,\"last\"\r\n");
    clsLanguageSupport lingua = Make("English (United States)");
    lingua.Initialize();
    EXPECT_EQ(lingua.LanguageString(0), QString("first\r\nsecond[cr]third"));
    EXPECT_EQ(lingua.LanguageString(1), QString("a, b"));
    EXPECT_EQ(lingua.LanguageString(2), QString("last"));
    EXPECT_EQ(lingua.LanguageString(3), QString());
}

TEST_F(LanguageFolder, ChoosesTheSystemLanguageThenEnglishThenTheFirstFile)
{
    WriteEntries("english.lng", 1);
    WriteEntries("italiano.lng", 1);
    struct Case { const char* system; const char* chosen; } cases[] = {
        {"Italiano (Italia)", "italiano.lng"},
        {"Deutsch (Deutschland)", "english.lng"},
        {"italiano", "italiano.lng"}, // a name without a country part is taken whole
    };
    for (const Case& c : cases) {
        clsLanguageSupport lingua = Make(c.system);
        lingua.Initialize();
        EXPECT_EQ(lingua.CurrentLanguage(), QString(c.chosen)) << c.system;
        EXPECT_EQ(lingua.LanguageString(0), QString(c.chosen) + " 0");
    }
}

TEST_F(LanguageFolder, NamesMatchExactlyLetterCaseIncluded)
{
    WriteEntries("ENGLISH.LNG", 1);
    WriteEntries("zz.lng", 1);
    clsLanguageSupport lingua = Make("Deutsch (Deutschland)");
    lingua.Initialize();
    EXPECT_EQ(lingua.LanguagesCount(), 2);
    EXPECT_EQ(lingua.CurrentLanguage(), QString("ENGLISH.LNG")); // first listed, never "english.lng"
    lingua.SetLanguage("english.lng");
    EXPECT_EQ(lingua.CurrentLanguage(), QString("ENGLISH.LNG"));
    lingua.SetLanguage("missing.lng");
    EXPECT_EQ(lingua.CurrentLanguage(), QString("ENGLISH.LNG"));
    EXPECT_EQ(lingua.LanguageString(0), QString("ENGLISH.LNG 0"));
    EXPECT_EQ(lingua.Language(2), QString());
}

TEST_F(LanguageFolder, DamagedOrOversizedFilesNeverOverrun)
{
    WriteEntries("big.lng", 450);
    Write("cut.lng", "0,\"one\"\r\n1,\"two\"\r\n2,");
    Write("bad.lng", "0,\"one\"\r\n99999,\"too big\"\r\n2,\"three\"\r\n");
    clsLanguageSupport lingua = Make("Deutsch (Deutschland)");
    lingua.Initialize();
    lingua.SetLanguage("big.lng");
    EXPECT_EQ(lingua.LanguageString(400), QString("big.lng 400"));
    lingua.SetLanguage("cut.lng");
    EXPECT_EQ(lingua.LanguageString(1), QString("two"));
    EXPECT_EQ(lingua.LanguageString(2), QString());
    lingua.SetLanguage("bad.lng");
    EXPECT_EQ(lingua.LanguageString(0), QString("one"));
    EXPECT_EQ(lingua.LanguageString(1), QString());
}

TEST_F(LanguageFolder, NoFilesGiveEmptyTexts)
{
    clsLanguageSupport lingua = Make("Italiano (Italia)");
    lingua.Initialize();
    EXPECT_EQ(lingua.LanguagesCount(), 0);
    EXPECT_EQ(lingua.CurrentLanguage(), QString());
    EXPECT_EQ(lingua.LanguageString(0), QString());
}

TEST_F(LanguageFolder, RecordsTheRoutineAndFileForTheErrorReporter)
{
    WriteEntries("english.lng", 1);
    StatoApplicazione state;
    clsLanguageSupport lingua(dir_.path(), [] { return QString("English (United States)"); }, &state);
    lingua.Initialize();
    EXPECT_EQ(state.RoutineCorrente, QString("ReadLanguageStrings"));
    EXPECT_TRUE(state.FileCorrente.endsWith("english.lng"));
}

TEST(CLocaleInfo, NamesTheLanguageInItsOwnWordsWithTheCountry)
{
    EXPECT_EQ(CLocaleInfo(QLocale(QLocale::Italian, QLocale::Italy)).LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE),
              QString("Italiano (Italia)"));
    EXPECT_EQ(CLocaleInfo(QLocale(QLocale::English, QLocale::UnitedStates)).LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE),
              QString("English (United States)"));
    EXPECT_EQ(CLocaleInfo().LocaleInfo(0), QString());
}

} // namespace
