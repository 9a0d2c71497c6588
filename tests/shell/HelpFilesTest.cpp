/*
 * Checks how HelpFiles turns a language file name into a page path, decides whether help is
 * available and hands the page to an opener. Each test writes empty pages into its own temporary
 * folder, then reads the outcome from HelpFiles, the recording opener or the fake message boxes.
 */
#include "files/FileFakes.h"
#include "platform/DocumentOpener.h"
#include "shell/HelpFiles.h"
#include "support/RecordingOpener.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct HelpFolder : testing::Test
{
    void Write(const char* name)
    {
        QFile page(dir.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
    RecordingOpener opener;
    FakeMessageBoxes messages;
    FakeLanguageTexts texts;
    // Declared last because it is built from the four members above.
    HelpFiles help{dir.path(), opener, messages, texts};
};

TEST_F(HelpFolder, PageOfTheLanguageOpenedOnlyWhenItExists)
{
    Write("help-it.hta");

    help.SetHelpFile("ITALIANO.LNG");
    EXPECT_EQ(help.HelpFile, dir.filePath("help-it.hta"));
    EXPECT_TRUE(help.HelpAvailable);

    // "deutsch.lng" falls back to the English page name. As help-en.hta was never written, the
    // path is set while the flag stays false, and OpenHelp opens nothing.
    for (const char* other : {"english.lng", "deutsch.lng"}) {
        help.SetHelpFile(other);
        EXPECT_EQ(help.HelpFile, dir.filePath("help-en.hta")) << other;
        EXPECT_FALSE(help.HelpAvailable) << other;
        help.OpenHelp(other);
    }
    EXPECT_TRUE(opener.opened.isEmpty());

    help.OpenHelp("italiano.lng");
    EXPECT_EQ(opener.opened, QStringList{"file://" + dir.filePath("help-it.hta")});
    EXPECT_TRUE(messages.messages.isEmpty());
}

// The page is found by its own name; the browser gets its web-page copy when the build laid one.
TEST_F(HelpFolder, WebPageCopyIsWhatTheBrowserGets)
{
    Write("help-en.hta");
    Write("help-en.html");
    Write("help-it.html"); // without its own page the language has no help

    help.SetHelpFile("english.lng");
    EXPECT_TRUE(help.HelpAvailable);
    help.OpenHelp("english.lng");
    EXPECT_EQ(opener.opened, QStringList{"file://" + dir.filePath("help-en.html")});

    help.SetHelpFile("italiano.lng");
    EXPECT_FALSE(help.HelpAvailable);
    help.OpenHelp("italiano.lng");
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(HelpFolder, WithNothingToOpenItAMessageNamesThePage)
{
    Write("help-it.hta");
    Write("help-it.html");
    texts.texts[321] = "Open %1 with a browser.";
    opener.opens = false;

    // No SetHelpFile call comes first: OpenHelp works from its argument, and when the opener
    // refuses, %1 in text 321 becomes the path of the .html copy.
    help.OpenHelp("italiano.lng");
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0], "Open " + dir.filePath("help-it.html") + " with a browser.");
}

} // namespace
