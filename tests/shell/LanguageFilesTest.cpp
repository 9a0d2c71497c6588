/*
 * Checks the Italian and English language files themselves rather than the class that loads them.
 * Two tests read the copies in the build's bin folder through clsLanguageSupport, to compare entry
 * counts, find blank texts and pin texts with a required form. The last one reads the raw bytes in
 * the source folder, because encoding and line ends can no longer be seen once a file is loaded.
 */
#include "shell/language/clsLanguageSupport.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <set>

namespace {

// Positions no window uses: they hold placeholders so that later positions stay in place.
const std::set<int> kUnusedPositions = {
    10,  11,  23,  26,  27,  28,  29,  30,  32,  35,  38,  47,  50,  51,  62,  63,  64,  71,  73,  75,
    76,  77,  79,  86,  94,  98,  104, 105, 106, 109, 110, 117, 119, 120, 121, 122, 127, 128, 129, 132,
    136, 137, 139, 153, 169, 212, 213, 214, 215, 216, 218, 220, 223, 224, 225, 226, 228, 230, 234, 235,
    236, 237, 238, 239, 240, 247, 253, 254, 259, 260, 262, 263, 264, 265, 269, 270, 271, 272, 273, 274,
    282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 298, 301, 308, 309,
};
constexpr int kHighestPosition = 310;

// Counts the entries before the first empty one, so a gap in the middle of a file lowers the
// count. The bound stops the loop at MaxEntries + 1 when no position is empty.
int CountEntries(const clsLanguageSupport& language)
{
    int n = 0;
    while (n <= clsLanguageSupport::MaxEntries && !language.LanguageString(n).isEmpty())
        ++n;
    return n;
}

TEST(LanguageFiles, BothLoadWithTheSameEntriesAndNoUsedEntryEmpty)
{
    // The build copies the files beside the executables.
    clsLanguageSupport language(TARVO_BINARY_DIR "/bin", [] { return QString("Italiano (Italia)"); });
    language.Initialize();
    ASSERT_EQ(language.CurrentLanguage(), QString("italiano.lng"));
    const int italianCount = CountEntries(language);
    language.SetLanguage("english.lng");
    ASSERT_EQ(language.CurrentLanguage(), QString("english.lng"));
    const int englishCount = CountEntries(language);
    EXPECT_EQ(italianCount, englishCount);
    // More than 310 entries means that positions 0 to 310 all hold something, placeholders
    // included.
    EXPECT_GT(englishCount, kHighestPosition);

    for (const char* file : {"italiano.lng", "english.lng"}) {
        language.SetLanguage(file);
        for (int k = 0; k <= kHighestPosition; ++k) {
            // Trimming matters here: a text of blanks counts as an entry above but would show
            // nothing in a window.
            if (!kUnusedPositions.count(k)) {
                EXPECT_FALSE(language.LanguageString(k).trimmed().isEmpty()) << file << " position " << k;
            }
        }
    }
}

TEST(LanguageFiles, KeepTheTextsThatCodeComparesWith)
{
    clsLanguageSupport language(TARVO_BINARY_DIR "/bin", [] { return QString("English (United States)"); });
    language.Initialize();
    for (const char* file : {"italiano.lng", "english.lng"}) {
        language.SetLanguage(file);
        EXPECT_TRUE(language.LanguageString(19).trimmed().left(3).toLower() == "apc") << file;
        EXPECT_TRUE(language.LanguageString(20).trimmed().left(3).toLower() == "cpc") << file;
        // Text 21 must begin with neither of the two prefixes, or it would be taken for text 19 or
        // 20.
        const QString compromise = language.LanguageString(21).trimmed().left(3).toLower();
        EXPECT_TRUE(compromise != "apc" && compromise != "cpc") << file;
        EXPECT_EQ(language.LanguageString(142).toLower(), QString("tweeter")) << file;
        // A set drops duplicates, so two menu texts starting with the same letter, whatever its
        // case, leave fewer than five.
        QSet<QChar> menuLetters;
        for (int menu : {1, 6, 9, 99, 144})
            menuLetters.insert(language.LanguageString(menu).at(0).toLower());
        EXPECT_EQ(menuLetters.size(), 5) << file;
    }
}

TEST(LanguageFiles, AreWindows1252WithCrLfLines)
{
    for (const char* file : {"italiano.lng", "english.lng"}) {
        QFile f(QString(TARVO_SOURCE_DIR "/lang/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << file;
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << file;
        // 0xC3 is the lead byte of accented letters in UTF-8: "è" is C3 A8 there, but the single
        // byte E8 in Windows-1252.
        EXPECT_FALSE(bytes.contains("\xC3")) << file << " looks like UTF-8";
    }
}

} // namespace
