#include "platform/DocumentOpener.h"
#include "shell/HelpFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RecordingOpener : DocumentOpener
{
    void Open(const QString& address) override { opened << address; }
    QStringList opened;
};

TEST(HelpFiles, PageOfTheLanguageOpenedOnlyWhenItExists)
{
    QTemporaryDir dir;
    QFile page(dir.filePath("help-it.hta"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    RecordingOpener opener;
    HelpFiles help(dir.path(), opener);

    help.SetHelpFile("ITALIANO.LNG");
    EXPECT_EQ(help.HelpFile, dir.filePath("help-it.hta"));
    EXPECT_TRUE(help.HelpAvailable);

    for (const char* other : {"english.lng", "deutsch.lng"}) {
        help.SetHelpFile(other);
        EXPECT_EQ(help.HelpFile, dir.filePath("help-en.hta")) << other;
        EXPECT_FALSE(help.HelpAvailable) << other;
        help.OpenHelp(other);
    }
    EXPECT_TRUE(opener.opened.isEmpty());

    help.OpenHelp("italiano.lng");
    EXPECT_EQ(opener.opened, QStringList{"file://" + dir.filePath("help-it.hta")});
}

TEST(HelpFiles, BuildPutsBothPagesBesideTheProgram)
{
    for (const char* name : {"help-it.hta", "help-en.hta"}) {
        QFile page(QString(TARVO_BINARY_DIR "/bin/") + name);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(page.readAll().contains("<html")) << name;
    }
}

} // namespace
