// The help pages as the build lays them beside the program: their pictures, their shortcut table
// against the program's own commands, the same content in both languages, and their size.
#include "shell/MainMenus.h"
#include "shell/ShortcutKey.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QString kProgramFolder = QStringLiteral(TARVO_BINARY_DIR "/bin");

QString ReadPage(const QString& name)
{
    QFile page(kProgramFolder + "/" + name);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The keys of the table of menu-command shortcuts.
QStringList ShortcutTableKeys(const QString& page)
{
    const QStringList tables = Matches(page, R"re(<table class="shortcuts">([\s\S]*?)</table>)re");
    return tables.size() == 1 ? Matches(tables[0], "<kbd>([^<]*)</kbd>") : QStringList();
}

// The key texts the menu items show.
QSet<QString> MenuKeys()
{
    QWidget owner;
    MainMenus menus(&owner);
    QSet<QString> keys;
    for (QMenu* menu : menus.mnuMenu)
        for (QAction* item : menu->actions())
            if (!item->data().toString().isEmpty())
                keys << item->data().toString();
    return keys;
}

class HelpPage : public testing::TestWithParam<const char*>
{
protected:
    QString Code() const { return QString::fromLatin1(GetParam()); }
    QString Name() const { return "help-" + Code() + ".hta"; }
};

TEST_P(HelpPage, EveryPictureItShowsLiesBesideIt)
{
    const QString page = ReadPage(Name());
    ASSERT_FALSE(page.isEmpty()) << qPrintable(Name());
    const QStringList pictures = Matches(page, R"re(<img src="([^"]+)")re");
    EXPECT_GE(pictures.size(), 10);
    for (const QString& picture : pictures) {
        EXPECT_TRUE(picture.startsWith("help-" + Code() + "-pictures/")) << qPrintable(picture);
        EXPECT_TRUE(QFileInfo(kProgramFolder + "/" + picture).size() > 0) << qPrintable(picture);
    }
}

TEST_P(HelpPage, EveryShortcutInItsTableIsOneTheProgramHas)
{
    const QStringList keys = ShortcutTableKeys(ReadPage(Name()));
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& text : keys) {
        const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
        ASSERT_EQ(sequence.count(), 1) << qPrintable(text);
        const ShortcutKey key = ShortcutKeyOf(sequence[0].key(), sequence[0].keyboardModifiers());
        EXPECT_NE(CommandOfKey(key), ShortcutCommand::None) << qPrintable(text);
    }
    for (const QString& shown : MenuKeys())
        EXPECT_TRUE(keys.contains(shown)) << "the table lacks " << qPrintable(shown);
}

// Browsers get the page under the ".html" name; it must be the same page.
TEST_P(HelpPage, WebPageCopyIsTheSamePage)
{
    QFile copy(kProgramFolder + "/help-" + Code() + ".html");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(copy.readAll()), ReadPage(Name()));
}

TEST_P(HelpPage, PageAndPicturesStayUnderTwoMegabytes)
{
    qint64 bytes = QFileInfo(kProgramFolder + "/" + Name()).size();
    QDirIterator pictures(kProgramFolder + "/help-" + Code() + "-pictures", QDir::Files);
    while (pictures.hasNext())
        bytes += QFileInfo(pictures.next()).size();
    EXPECT_LT(bytes, 2 * 1024 * 1024);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HelpPage, testing::Values("en", "it"));

// The two pages tell the same: the same chapters, the same pictures (each of its own language)
// and the same keys.
TEST(HelpPages, BothLanguagesHaveTheSameContent)
{
    const QString english = ReadPage("help-en.hta");
    const QString italian = ReadPage("help-it.hta");
    const QString chapter = QStringLiteral(R"re(<h2 id="([a-z]+)")re");
    EXPECT_EQ(Matches(english, chapter), Matches(italian, chapter));
    EXPECT_GE(Matches(english, chapter).size(), 14);
    EXPECT_EQ(Matches(english, QStringLiteral(R"re(<img src="help-en-pictures/([^"]+)")re")),
              Matches(italian, QStringLiteral(R"re(<img src="help-it-pictures/([^"]+)")re")));
    EXPECT_EQ(ShortcutTableKeys(english), ShortcutTableKeys(italian));
}

} // namespace
