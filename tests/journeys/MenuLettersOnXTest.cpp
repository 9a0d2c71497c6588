// Alt and a menu's letter, then Enter, runs the menu's first item that can run: the real program
// on X, with a window manager and with none, in each language, for every menu of the strip whose
// caption has an access letter in that language. The menu opens with that item lit, so the one
// Enter runs it; what the item does is then looked for (the question before a new project, the
// drivers table, the separate graph windows, the graphs' history cleared, the web page).
#include "engine/EngineCore.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/UrlRecorder.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/Patience.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>

#include <functional>
#include <map>

namespace {

constexpr int kSaveModifiedQuestion = 160;

// The menu's first item that can run, as Down would light it first.
QAction* FirstItemThatRuns(const QMenu& menu)
{
    for (QAction* item : menu.actions())
        if (!item->isSeparator() && item->isVisible() && item->isEnabled())
            return item;
    return nullptr;
}

class MenuLettersOnX : public KeyboardJourneyOnX
{
protected:
    // A window the item opens, found while it shows and closed by Esc.
    Stage ClosedByEsc(const char* name)
    {
        return {QString::fromLatin1(name), [name] { return OpenDialog(name); },
                [this](QWidget&) { return Press({kEsc}); }};
    }

    // F3 and Enter: the crossover design confirmed, which brings the Layout menu.
    void ConfirmTheDesignByKeys()
    {
        std::vector<Stage> stages = ByKey({XKey::F1 + 2});
        stages.push_back({QStringLiteral("the crossover design"), [] { return OpenDialog("frmCalcoloCrossover2"); },
                          [this](QWidget&) { return Press({kEnter}); }});
        ASSERT_EQ(Run(stages), QStringList());
    }
};

TEST_P(MenuLettersOnX, AltAndEachMenusLetterThenEnterRunsItsFirstItem)
{
    StartInTheLanguage(SavedProject());
    ASSERT_FALSE(HasFatalFailure());
    ConfirmTheDesignByKeys();
    ASSERT_FALSE(HasFatalFailure());
    const UrlRecorder desktop; // the web page goes nowhere
    const MainMenus& menus = Running().Strip().Menus();
    QSignalSpy historyCleared(&Running().Core().Core.Response, &BodeCurveStore::HistoryCleared);
    // As the box shows it: one line end.
    const QString question = Running()
                                 .Core()
                                 .Lingua.LanguageString(kSaveModifiedQuestion)
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // What each first item does, looked for after its Enter: the stages of what it opens, then
    // whether it ran.
    struct Effect
    {
        std::vector<Stage> opens;
        std::function<bool()> ran;
    };
    bool asked = false;
    bool pageShown = false;
    QWidget& main = Running().MainWindow();
    const std::map<const QAction*, Effect> effects{
        {menus.mnuFileNuovoProgetto,
         {{{QStringLiteral("the question to save"), [] { return OpenDialog("QMessageBox"); },
            [&](QWidget& box) {
                const auto* shown = qobject_cast<QMessageBox*>(&box);
                asked = shown && shown->text() == question;
                return Press({kEsc}); // Cancel: the project stays
            }}},
          [&] { return asked; }}},
        {menus.mnuVerificaAltoparlanti, {{ClosedByEsc("frmLoudspeakers")}, [] { return true; }}},
        {menus.mnuVisualizzaFinestre, {{}, [&] { return menus.mnuVisualizzaFinestre->isChecked(); }}},
        {menus.mnuGraficoCancellaCurve, {{}, [&] { return historyCleared.count() == 1; }}},
        // The web page goes to the desktop, or, where no program shows web pages, a box names it.
        {menus.mnuHelpWebSite,
         {{{QStringLiteral("the page"),
            [&]() -> QWidget* { return desktop.Opened.isEmpty() ? OpenDialog("QMessageBox") : &main; },
            [&](QWidget& shown) {
                const auto* box = qobject_cast<QMessageBox*>(&shown);
                pageShown = &shown == &main || (box && box->text().contains(QStringLiteral("example.org")));
                return &shown == &main ? QString() : Press({kEnter});
            }}},
          [&] { return pageShown; }}},
    };

    int menusWithALetter = 0;
    for (int k = 0; k < MainMenus::MenuCount; ++k) {
        QMenu* menu = menus.mnuMenu.at(static_cast<std::size_t>(k));
        const QString title = menu->title();
        SCOPED_TRACE(title.toStdString());
        const qsizetype amp = title.indexOf(u'&');
        if (amp < 0 || amp + 1 >= title.size())
            continue;
        ++menusWithALetter;
        QAction* first = FirstItemThatRuns(*menu);
        ASSERT_NE(first, nullptr);
        const auto effect = effects.find(first);
        ASSERT_NE(effect, effects.end()) << "no check for " << first->objectName().toStdString();
        const uint32_t letter = title.at(amp + 1).toLower().unicode();
        std::vector<Stage> stages{
            {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
             [this, letter](QWidget&) {
                 return Press({{letter, KeysThroughX::Held::Alt}});
             }},
            {QStringLiteral("the menu"), [this, k] { return OpenMenu(k); },
             [this, menu, first](QWidget&) {
                 if (menu->activeAction() != first)
                     return QStringLiteral("opened with \"%1\" lit")
                         .arg(menu->activeAction() ? menu->activeAction()->text() : QStringLiteral("nothing"));
                 return Press({kEnter});
             }}};
        stages.insert(stages.end(), effect->second.opens.begin(), effect->second.opens.end());
        EXPECT_EQ(Run(stages), QStringList());
        EXPECT_TRUE(QTest::qWaitFor(effect->second.ran, kPatienceMs))
            << first->objectName().toStdString() << " did not run";
    }
    EXPECT_EQ(menusWithALetter, MainMenus::MenuCount) << "each language gives every menu a letter";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, MenuLettersOnX, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, MenuLettersOnX,
                         testing::Combine(testing::Values(false), testing::Values(0, 1)), LanguageName);
