// The help pages as the build lays them beside the program: their pictures, their shortcut table
// against the program's own commands, the claims they mark against what the program does, the same
// content in both languages, and their size.
#include "editors/drivers/LoudspeakerChecks.h"
#include "engine/Progetto.h"
#include "graphs/common/painting/ImageFileWriter.h"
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

// The marked claims of a page: the claim's name and the text that states it.
QList<std::pair<QString, QString>> Claims(const QString& page)
{
    QList<std::pair<QString, QString>> claims;
    QRegularExpressionMatchIterator it
        = QRegularExpression(R"re(<span data-claim="([a-z-]+)">([^<]*)</span>)re").globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        claims.append({match.captured(1), match.captured(2)});
    }
    return claims;
}

// The numbers a claim names, the typographic minus read as one.
QList<float> Numbers(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    QList<float> numbers;
    for (const QString& number : Matches(text, R"re(([-+]?\d+(?:[.,]\d+)?))re"))
        numbers << QString(number).replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
    return numbers;
}

// A driver the editor takes, with one value changed.
bool DriverTaken(float LoudspeakerFieldValues::*field, float value)
{
    LoudspeakerFieldValues driver{false, 0, 100, 6, 0, 50, 0.4f, 5, 90, 5000, 1, 0};
    driver.*field = value;
    return !FirstRefusedField(driver).has_value();
}

// The driver editor takes exactly the values from the first number to the second.
void ExpectRange(float LoudspeakerFieldValues::*field, const QString& claim)
{
    const QList<float> range = Numbers(claim);
    ASSERT_EQ(range.size(), 2) << qPrintable(claim);
    EXPECT_TRUE(DriverTaken(field, range[0]) && DriverTaken(field, range[1])) << qPrintable(claim);
    EXPECT_FALSE(DriverTaken(field, range[0] - 0.1f)) << qPrintable(claim);
    EXPECT_FALSE(DriverTaken(field, range[1] + 0.1f)) << qPrintable(claim);
}

TEST_P(HelpPage, EveryClaimItMarksIsWhatTheProgramDoes)
{
    const auto claims = Claims(ReadPage(Name()));
    ASSERT_FALSE(claims.isEmpty());
    for (const auto& [name, text] : claims) {
        SCOPED_TRACE(qPrintable(name));
        if (name == QLatin1String("spl-range")) {
            ExpectRange(&LoudspeakerFieldValues::Spl, text);
        } else if (name == QLatin1String("slope-range")) {
            ExpectRange(&LoudspeakerFieldValues::slope, text);
        } else if (name == QLatin1String("image-formats")) {
            const QStringList formats = Matches(text, "([A-Z]{3,4})");
            EXPECT_EQ(formats.size(), 4) << qPrintable(text);
            for (const QString& format : formats)
                EXPECT_TRUE(ImageFileWriter::CanWrite(format.toLower())) << qPrintable(format);
        } else {
            ADD_FAILURE() << "no check for this claim";
        }
    }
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
    QStringList englishClaims, italianClaims;
    for (const auto& claim : Claims(english))
        englishClaims << claim.first;
    for (const auto& claim : Claims(italian))
        italianClaims << claim.first;
    EXPECT_EQ(englishClaims, italianClaims);
}

} // namespace
