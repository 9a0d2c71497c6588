/*
 * Tests clsLanguageSupport on small language files written into a temporary folder, and the
 * language names that CLocaleInfo builds. A test writes its files, makes the object with a
 * pretended system language, and calls Initialize, which lists the files and loads the best match;
 * SetLanguage then switches between them. Most expectations concern what LanguageString returns
 * for a position, including those that the current file does not fill.
 */
#include "base/Windows1252.h"
#include "engine/AppState.h"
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
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Converted because language files are stored in Windows-1252, not UTF-8.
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
        // The name is captured by value because the callback outlives this call's parameter.
        return clsLanguageSupport(m_dir.path(), [systemName] { return systemName; });
    }
    QTemporaryDir m_dir;
};

TEST_F(LanguageFolder, ShortFileAfterLongFileHidesTheOldTexts)
{
    WriteEntries("italiano.lng", 10);
    WriteEntries("english.lng", 3);
    clsLanguageSupport language = Make("Italiano (Italia)");
    language.Initialize();
    EXPECT_EQ(language.CurrentLanguage(), QString("italiano.lng"));
    EXPECT_EQ(language.LanguageString(5), QString("italiano.lng 5"));
    language.SetLanguage("english.lng");
    EXPECT_EQ(language.LanguageString(2), QString("english.lng 2"));
    // Position 5 was filled by the ten Italian entries; the three English ones must not let that
    // text show through.
    EXPECT_EQ(language.LanguageString(5), QString());
    EXPECT_EQ(language.LanguageString(-1), QString());
    EXPECT_EQ(language.LanguageString(401), QString());
}

TEST_F(LanguageFolder, EntriesAreIndexedByPositionWithMarkersAndCommas)
{
    // The leading numbers 10, 20 and 30 do not serve as indexes: the texts are found at 0, 1 and
    // 2. Only the first [cr] of a text becomes a line break, and a comma inside the quotes belongs
    // to the text.
    Write("english.lng", "10,\"first[cr]second[cr]third\"\r\n20,\"a, b\"\r\n30,\"last\"\r\n");
    clsLanguageSupport language = Make("English (United States)");
    language.Initialize();
    EXPECT_EQ(language.LanguageString(0), QString("first\r\nsecond[cr]third"));
    EXPECT_EQ(language.LanguageString(1), QString("a, b"));
    EXPECT_EQ(language.LanguageString(2), QString("last"));
    EXPECT_EQ(language.LanguageString(3), QString());
}

TEST_F(LanguageFolder, ChoosesTheSystemLanguageThenEnglishThenTheFirstFile)
{
    WriteEntries("english.lng", 1);
    WriteEntries("italiano.lng", 1);
    struct Case
    {
        // The language part before the bracket selects the file: "Italiano (Italia)" leads to
        // italiano.lng, while "Deutsch" has no file here and gets English.
        const char* system;
        const char* chosen;
    } cases[] = {
        {"Italiano (Italia)", "italiano.lng"},
        {"Deutsch (Deutschland)", "english.lng"},
        {"italiano", "italiano.lng"}, // a name without a country part is taken whole
    };
    for (const Case& c : cases) {
        clsLanguageSupport language = Make(c.system);
        language.Initialize();
        EXPECT_EQ(language.CurrentLanguage(), QString(c.chosen)) << c.system;
        EXPECT_EQ(language.LanguageString(0), QString(c.chosen) + " 0");
    }
}

TEST_F(LanguageFolder, NamesMatchExactlyLetterCaseIncluded)
{
    // With only an upper-case name present, the fallback to "english.lng" finds no match and the
    // first listed file is taken.
    WriteEntries("ENGLISH.LNG", 1);
    WriteEntries("zz.lng", 1);
    clsLanguageSupport language = Make("Deutsch (Deutschland)");
    language.Initialize();
    EXPECT_EQ(language.LanguagesCount(), 2);
    EXPECT_EQ(language.CurrentLanguage(), QString("ENGLISH.LNG")); // first listed, never "english.lng"
    language.SetLanguage("english.lng");
    EXPECT_EQ(language.CurrentLanguage(), QString("ENGLISH.LNG"));
    // An unknown name leaves both the current language and its loaded texts as they were.
    language.SetLanguage("missing.lng");
    EXPECT_EQ(language.CurrentLanguage(), QString("ENGLISH.LNG"));
    EXPECT_EQ(language.LanguageString(0), QString("ENGLISH.LNG 0"));
    // Indexes start at 0, so with two files 2 is already past the end.
    EXPECT_EQ(language.Language(2), QString());
}

TEST_F(LanguageFolder, DamagedOrOversizedFilesNeverOverrun)
{
    // 450 entries are more than the table takes; position 400 must still be readable.
    WriteEntries("big.lng", 450);
    // The last line breaks off after its comma: the entries before it survive and its own position
    // reads as empty.
    Write("cut.lng", "0,\"one\"\r\n1,\"two\"\r\n2,");
    Write("bad.lng", "0,\"one\"\r\n99999,\"too big\"\r\n2,\"three\"\r\n");
    clsLanguageSupport language = Make("Deutsch (Deutschland)");
    language.Initialize();
    language.SetLanguage("big.lng");
    EXPECT_EQ(language.LanguageString(400), QString("big.lng 400"));
    language.SetLanguage("cut.lng");
    EXPECT_EQ(language.LanguageString(1), QString("two"));
    EXPECT_EQ(language.LanguageString(2), QString());
    language.SetLanguage("bad.lng");
    EXPECT_EQ(language.LanguageString(0), QString("one"));
    // The line numbered 99999 must not deliver its text, though the entry before it is kept.
    EXPECT_EQ(language.LanguageString(1), QString());
}

TEST_F(LanguageFolder, NoFilesGiveEmptyTexts)
{
    clsLanguageSupport language = Make("Italiano (Italia)");
    language.Initialize();
    EXPECT_EQ(language.LanguagesCount(), 0);
    EXPECT_EQ(language.CurrentLanguage(), QString());
    EXPECT_EQ(language.LanguageString(0), QString());
}

TEST_F(LanguageFolder, RecordsTheRoutineAndFileForTheErrorReporter)
{
    WriteEntries("english.lng", 1);
    // Declared before the language object, which is given its address, so that it is destroyed
    // after it.
    AppState state;
    clsLanguageSupport language(
        m_dir.path(), [] { return QString("English (United States)"); }, &state);
    language.Initialize();
    EXPECT_EQ(state.RoutineCorrente, QString("ReadLanguageStrings"));
    EXPECT_TRUE(state.FileCorrente.endsWith("english.lng"));
}

TEST(CLocaleInfo, NamesTheLanguageInItsOwnWordsWithTheCountry)
{
    EXPECT_EQ(CLocaleInfo(QLocale(QLocale::Italian, QLocale::Italy)).LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE),
              QString("Italiano (Italia)"));
    EXPECT_EQ(CLocaleInfo(QLocale(QLocale::English, QLocale::UnitedStates)).LocaleInfo(CLocaleInfo::LOCALE_SLANGUAGE),
              QString("English (United States)"));
    // A request for an information type other than the language name, here 0, gives an empty
    // string.
    EXPECT_EQ(CLocaleInfo().LocaleInfo(0), QString());
}

} // namespace
