#include "MenuFixture.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

// The strip over the numbered language file, as wide as a main window.
struct Strip : testing::Test, NumberedLanguage
{
    Strip()
    {
        strip.resize(1200, strip.height());
        strip.show();
        strip.InizializzaCaptions();
        strip.InitializeMenuBar();
    }
    QStringList Texts(const QMenu* menu) const
    {
        QStringList texts;
        for (const QAction* item : menu->actions())
            if (!item->isSeparator())
                texts << item->text();
        return texts;
    }
    int PlateLeft() const { return strip.imgNomeProgetto()->x(); }

    AppState state;
    FixedPrinters printers;
    RecordingOpener opener;
    ScriptedModalPresenter modal;
    FakeMessageBoxes messages;
    LinkOpener links{opener, messages, language};
    MenuStripPanel strip{{state, language, printers, links, modal}};
};

} // namespace

TEST_F(Strip, CaptionsComeFromTheLanguageFile)
{
    MainMenus& m = strip.Menus();
    QStringList titles;
    for (const QMenu* menu : m.mnuMenu)
        titles << menu->title();
    EXPECT_EQ(titles, (QStringList{"&L1", "&L6", "&L9", "&L99", "&L144"}));
    EXPECT_EQ(Texts(m.mnuMenu[0]),
              (QStringList{"L4...\tCtrl+N", "L2...\tCtrl+O", "L3...\tCtrl+S", "L205...\tF7", "L130...\tCtrl+P",
                           "L42...", "L161", "L162", "L5"}));
    EXPECT_EQ(Texts(m.mnuMenu[1]), (QStringList{"L96...\tF2", "L80...\tF3", "L7...\tF4", "L39...\tF6"}));
    EXPECT_EQ(Texts(m.mnuMenu[2]), QStringList{"L118"});
    EXPECT_EQ(Texts(m.mnuMenu[3]), (QStringList{"L261\tF9", "L202 L203", "L3...", "L205..."}));
    EXPECT_EQ(Texts(m.mnuMenu[4]), (QStringList{"L145\tF1", "L329", "L146"}));
    for (QMenu* sub : {m.mnuGraficoCopiaIndex, m.mnuGraficoSalvaIndex, m.mnuGraficoProprietàIndex})
        EXPECT_EQ(Texts(sub), (QStringList{"L43", "L67", "L108"}));
    EXPECT_EQ(strip.picFlag(0)->toolTip(), "L161");
    EXPECT_EQ(strip.picFlag(1)->toolTip(), "L162");
    EXPECT_EQ(strip.CustomMenu1().ButtonCaption(0), "&L1");
}

TEST_F(Strip, ThePolarEntriesShowOnceTheResultsWindowAsksForThem)
{
    MainMenus& m = strip.Menus();
    EXPECT_FALSE(MainMenus::GraphItem(m.mnuGraficoCopiaIndex, 3)->isVisible());
    m.ShowPolarGraphEntries();
    for (QMenu* sub : {m.mnuGraficoCopiaIndex, m.mnuGraficoSalvaIndex, m.mnuGraficoProprietàIndex})
        EXPECT_TRUE(MainMenus::GraphItem(sub, 3)->isVisible());
}

TEST_F(Strip, MenuStatesFollowTheProjectAndThePrinters)
{
    MainMenus& m = strip.Menus();
    strip.AggiornaMenu();
    EXPECT_FALSE(m.mnuFileSalvaProgetto->isEnabled());
    EXPECT_FALSE(m.mnuGraficoCopiaIndex->menuAction()->isEnabled());
    EXPECT_TRUE(m.mnuFileNuovoProgetto->isEnabled());
    state.ProgettoCorrente.Aperto = RecordTrue;
    printers.count = 0;
    strip.AggiornaMenu();
    EXPECT_TRUE(m.mnuFileSalvaProgetto->isEnabled());
    EXPECT_TRUE(m.mnuGraficoCopiaIndex->menuAction()->isEnabled());
    EXPECT_FALSE(m.mnuFileStampaProgetto->isEnabled());
    strip.SetHelpEnabled(false);
    EXPECT_FALSE(m.mnuAiuto->isEnabled());

    // A printer installed while the program runs: found when the File menu opens.
    printers.count = 1;
    emit m.mnuMenu[0]->aboutToShow();
    EXPECT_TRUE(m.mnuFileStampaProgetto->isEnabled());
}

// Enabling the View menu after the bar was built shows its button at once, and the plate and the
// flags move on past the last button instead of lying under it.
TEST_F(Strip, TheBarIsRebuiltWhenAMenuIsEnabledOrDisabled)
{
    const int w = CustomMenu::ButtonWidth();
    strip.SetViewMenuEnabled(false);
    EXPECT_FALSE(strip.CustomMenu1().ButtonVisible(2));
    EXPECT_EQ(strip.CustomMenu1().ButtonLeft(4), 3 * w);
    const int plateWithFour = PlateLeft();
    EXPECT_EQ(plateWithFour, 4 * w + 16);

    strip.SetViewMenuEnabled(true);
    EXPECT_TRUE(strip.CustomMenu1().ButtonVisible(2));
    EXPECT_EQ(strip.CustomMenu1().ButtonLeft(4), 4 * w);
    EXPECT_EQ(PlateLeft(), plateWithFour + w);
    EXPECT_EQ(strip.picFlag(0)->x(), PlateLeft() + strip.imgNomeProgetto()->width() + 16);
    EXPECT_EQ(strip.picFlag(1)->x(), strip.picFlag(0)->x() + strip.picFlag(0)->width() + 16);
}

// The File menu's language items are the flags for the keyboard: each enabled as its flag is,
// and chosen, a click on it once the menu has gone.
TEST_F(Strip, OnlyTheFlagOfTheOtherLanguageCanBeClickedOrChosen)
{
    QList<int> clicked;
    QObject::connect(&strip, &MenuStripPanel::FlagClicked, [&](int k) { clicked << k; });
    const auto& items = strip.Menus().mnuFileLanguage;
    strip.show();
    QTest::mouseClick(strip.picFlag(1), Qt::LeftButton);
    items[1]->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(clicked.isEmpty()); // both disabled until the language is set
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    strip.SetLanguageFlags(1);
    EXPECT_FALSE(strip.picFlag(1)->isEnabled());
    EXPECT_TRUE(strip.picFlag(0)->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[0]->isEnabled());
    QTest::mouseClick(strip.picFlag(1), Qt::LeftButton);
    QTest::mouseClick(strip.picFlag(0), Qt::LeftButton);
    EXPECT_EQ(clicked, QList<int>{0});
    items[0]->trigger();
    EXPECT_EQ(clicked, QList<int>{0}) << "the switch waits for the menu to go";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(clicked, (QList<int>{0, 0}));
}

TEST_F(Strip, ThePressedLookMovesAPictureOnePixelAndBack)
{
    strip.show();
    QWidget* link = strip.imgWebLink();
    const QPoint at = link->pos();
    QTest::mousePress(link, Qt::LeftButton);
    EXPECT_EQ(link->pos(), at + QPoint(1, 1));
    QTest::mousePress(link, Qt::LeftButton); // already pressed: stays
    EXPECT_EQ(link->pos(), at + QPoint(1, 1));
    QTest::mouseRelease(link, Qt::LeftButton);
    EXPECT_EQ(link->pos(), at);
}

TEST_F(Strip, TheWebLinkOpensThePageOfTheLanguageByItsExactName)
{
    const QString italian = "https://example.org/it";
    const QString english = "https://example.org/en";
    strip.SetWebPages(&italian, &english);
    strip.imgWebLink_Click();
    language.SetLanguage("italiano.lng");
    strip.Menus().mnuHelpWebSite->trigger(); // the keyboard's way to the link
    EXPECT_EQ(opener.opened, (QStringList{english, italian}));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Where no program shows web pages, the click says so and gives the page's address, as the help does.
TEST_F(Strip, TheWebLinkNamesThePageWhenNoProgramCanShowIt)
{
    const QString italian = "https://example.org/it";
    const QString english = "https://example.org/en";
    strip.SetWebPages(&italian, &english);
    QFile file(folder.filePath(QStringLiteral("english.lng")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int n = 0; n <= 324; ++n)
        file.write((QString::number(n) + (n == 324 ? ",\"No browser: %1\"\r\n" : ",\"L\"\r\n")).toLatin1());
    file.close();
    language.SetLanguage(QStringLiteral("english.lng"));
    opener.opens = false;
    strip.imgWebLink_Click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0], "No browser: " + english);
    EXPECT_EQ(messages.icons[0], MessageBoxService::Icon::Information);
}

TEST_F(Strip, TheWebLinkKeepsItsDistanceFromTheRightEdge)
{
    strip.resize(900, strip.height());
    EXPECT_EQ(strip.imgWebLink()->x(), 900 - strip.imgWebLink()->width() - 16);
    EXPECT_EQ(strip.CustomMenu1().width(), 900);
}

// The plate shows the project's title, cut short with an ellipsis where it is wider than the
// plate's name, whether the title changes or the strip narrows the plate; a title pasted up to a
// box's limit is cut as fast as a short one.
TEST_F(Strip, ThePlateShowsTheTitleCutToItsWidth)
{
    const QLabel* name = strip.findChild<QLabel*>(QStringLiteral("lblNomeProgetto"));
    ASSERT_NE(name, nullptr);
    QString longest;
    while (longest.size() < 30000)
        longest += QStringLiteral("Bookshelf");
    // The cut of the last but one falls after a blank, which stays before the ellipsis.
    const QString titles[] = {"Box", "Two-way bookshelf monitor, third revision", "Kit_tre_vie_con_cassa_chiusa_v12",
                              "Two-way booksh xyzxyz", longest};
    for (const QString& title : titles) {
        strip.resize(1200, strip.height());
        strip.SetText(title);
        EXPECT_EQ(strip.ProjectName(), title);
        for (const int width : {1200, 900, 800}) {
            strip.resize(width, strip.height());
            EXPECT_EQ(name->text(), name->fontMetrics().elidedText(title, Qt::ElideRight, name->width()))
                << width << " " << qPrintable(title.left(50));
        }
    }
}
