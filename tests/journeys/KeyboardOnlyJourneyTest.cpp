// Every window and dialog done by the keyboard alone, as a person without a mouse does it on a
// Linux desktop: the real program on X, under a window manager (openbox) and with none, in each
// language. Each window is opened by its key or through its menu, one value is changed by keys
// and confirmed by keys; then the project as it would be saved (or the settings) is compared with
// before: only that value, and what it determines, changed. A window that shows values and
// stores none is opened and closed by keys, and nothing changes.
#include "base/LanguageTexts.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/ui/frmProprieta.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "journeys/JourneyOnX.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ProjectComparison.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmPreferenze.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ActiveWindowOutline.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// What the comparison reads: the project as a save writes it, or the settings.
enum class Compared { Project, Settings };

// One window or dialog done by keys.
struct KeyboardRow
{
    const char* name;
    // How it opens: its key from the main window, or else the item of a menu of the menu bar, or
    // else Space on the opener (below).
    std::optional<Keystroke> key;
    std::function<QAction*(const MainMenus&)> menuItem;
    int menu = 0;
    // The dialog it opens (by object name, or class); none: a window of the main window, reached
    // with Ctrl+Tab.
    const char* dialog;
    // The control that Tab brings the focus to, in the dialog or in the program; none: the keys
    // go to where the focus lands.
    std::function<QWidget*(QWidget& dialog, Program& program)> control;
    // The keys that change the value and confirm it (a dialog must close with them), or that
    // change it before Tab brings the focus to the button that confirms, which Space presses.
    Keystrokes keys;
    Compared compared;
    // The fields that may change; the first is the one the keys edit (none: nothing may change).
    std::vector<QString> changes;
    // The control of a window of the main window (reached with Ctrl+Tab and Tab) on which Space
    // opens the dialog, when neither a key nor a menu does.
    std::function<QWidget*(Program&)> opener = nullptr;
    std::function<QWidget*(QWidget& dialog)> confirm = nullptr;
};

QAction* NoItem(const MainMenus&) { return nullptr; }

// The tweeter's filter window's first value box shown.
QWidget* FirstShownValueBox(Program& program)
{
    for (ValueBox* box : program.FilterWindows().FinestraFiltro(0)->findChildren<ValueBox*>())
        if (box->isVisible() && box->isEnabled())
            return box;
    return nullptr;
}

const std::vector<KeyboardRow>& KeyboardRows()
{
    using Held = KeysThroughX::Held;
    constexpr int kSplRow = 9;
    static const std::vector<KeyboardRow> rows = {
        {"drivers table: the woofer's Spl",
         Keystroke{XKey::F1 + 1},
         NoItem,
         0,
         "frmLoudspeakers",
         nullptr,
         // The table opens with the keyboard on the woofer's name: down to its Spl, and one Enter
         // stores the cell and runs OK.
         Keystrokes(kSplRow - 1, kDown) + Typed("88") + Keystrokes{kEnter},
         Compared::Project,
         {R"(^Altoparlante\(2\)\.Parametro\(21\)=.*->88$)"}},
        {"drivers table: a letter added to the tweeter's name by F2",
         Keystroke{XKey::F1 + 1},
         NoItem,
         0,
         "frmLoudspeakers",
         nullptr,
         Keystrokes{{XKey::Right}, {XKey::Right}, {XKey::F1 + 1}, {XKey::End}} + Typed("b") + Keystrokes{kEnter},
         Compared::Project,
         {R"(^Altoparlante\(0\)\.Parametro\(1\)=.*->.*b$)"}},
        {"crossover design: the upper crossover frequency",
         Keystroke{XKey::F1 + 2},
         NoItem,
         0,
         "frmCalcoloCrossover2",
         [](QWidget& d, Program&) -> QWidget* { return ControlsOf(static_cast<frmCalcoloCrossover2&>(d)).txtFt[0]; },
         Typed("3000") + Keystrokes{kEnter},
         Compared::Project,
         // A project file keeps the frequency through the components it gives.
         {R"(^Via\(0\)\.(Parametro\(3\)|Z\(1\))=)",
          R"(^Via\(\d\)\.(Parametro\(\d+\)|R\(\d\)|Z\(\d\)|Za\(\d\)|Zb\(\d\))=)", R"(^Altoparlante\(\d\)\.Polarita=)"}},
        {"listening geometry: the room volume",
         Keystroke{XKey::F4},
         NoItem,
         0,
         "frmSistema",
         [](QWidget& d, Program&) -> QWidget* { return ControlsOf(static_cast<frmSistema&>(d)).txtVolumeAmbiente; },
         Typed("60") + Keystrokes{kEnter},
         Compared::Project,
         {R"(^Sistema\(3\)=.*->60$)"}},
        {"compensation view, closed by Esc",
         Keystroke{XKey::F1 + 5},
         NoItem,
         0,
         "frmReteCompensazione",
         nullptr,
         {kEsc},
         Compared::Project,
         {}},
        {"compensation view, closed by Enter",
         Keystroke{XKey::F1 + 5},
         NoItem,
         0,
         "frmReteCompensazione",
         nullptr,
         {kEnter},
         Compared::Project,
         {}},
        {"project properties: a line added to the notes, Tab to OK",
         Keystroke{XKey::F1 + 6},
         NoItem,
         0,
         "frmProprieta",
         [](QWidget& d, Program&) -> QWidget* { return static_cast<frmProprietà&>(d).rtbNote; },
         Keystrokes{kCtrlEnd, kEnter} + Typed("sealed box") + Keystrokes{kTab, kEnter},
         Compared::Project,
         {R"(^Generale\(4\)=.*sealed box$)"}},
        {"preferences: the room volume of new projects",
         std::nullopt,
         [](const MainMenus& m) { return m.mnuFilePreferenze; },
         0,
         "frmPreferenze",
         [](QWidget& d, Program&) -> QWidget* { return static_cast<frmPreferenze&>(d).txtVolumeAmbiente; },
         Typed("55") + Keystrokes{kEnter},
         Compared::Settings,
         {R"(^Environment\(33\)=.*->55$)"}},
        {"filter window: the tweeter's first value",
         std::nullopt,
         NoItem,
         0,
         nullptr,
         [](QWidget&, Program& p) { return FirstShownValueBox(p); },
         Typed("4.7") + Keystrokes{kEnter},
         Compared::Project,
         {R"(^Via\(0\)\.(R|Z|Za|Zb)\(\d\)=.*->\d:4\.(7|69999))"}},
        {"results window: the horizontal angle",
         std::nullopt,
         NoItem,
         0,
         nullptr,
         [](QWidget&, Program& p) -> QWidget* {
             return ControlsOf(*p.ResultsWindow().Window()).txtAngolo_Orizzontale_mic[0];
         },
         Typed("-15") + Keystrokes{kEnter},
         Compared::Project,
         {R"(^Sistema\(12\)=.*->-15$)", R"(^Altoparlante\(\d\)\.Geometria\((7|10)\)=)"}},
        {"driver editor, from the woofer's filter window: its Qts",
         std::nullopt,
         NoItem,
         0,
         "frmLoudspeaker",
         [](QWidget& d, Program&) -> QWidget* { return static_cast<frmLoudspeaker&>(d).Field(ParQts); },
         Typed("0.45"),
         Compared::Project,
         {R"(^Altoparlante\(2\)\.Parametro\(17\)=.*->0\.45$)"},
         [](Program& p) -> QWidget* { return ControlsOf(*p.FilterWindows().FinestraFiltro(2)).imgSpeaker1; },
         [](QWidget& d) -> QWidget* { return ControlsOf(static_cast<frmLoudspeaker&>(d)).cmdOk; }},
        {"about window, closed by Esc",
         std::nullopt,
         [](const MainMenus& m) { return m.mnuAiutoInformazioni; },
         4,
         "frmSplashScreen",
         nullptr,
         {kEsc},
         Compared::Project,
         {}},
        {"print dialog, closed by Esc",
         Keystroke{XKey::LetterP, Held::Ctrl},
         NoItem,
         0,
         "frmStampa",
         nullptr,
         {kEsc},
         Compared::Project,
         {}},
    };
    return rows;
}

QStringList Differences(const QStringList& before, const QStringList& after)
{
    QStringList differences;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        const QString was = i < before.size() ? before[i] : QString();
        const QString now = i < after.size() ? after[i] : QString();
        if (was != now)
            differences << QStringLiteral("Environment(%1)=%2->%3").arg(i).arg(was, now);
    }
    return differences;
}

QStringList Unexpected(const QStringList& differences, const std::vector<QString>& patterns)
{
    QStringList left;
    for (const QString& difference : differences)
        if (std::none_of(patterns.begin(), patterns.end(), [&difference](const QString& pattern) {
                return QRegularExpression(pattern).match(difference).hasMatch();
            }))
            left << difference;
    return left;
}

class KeyboardOnlyJourney : public KeyboardJourneyOnX
{
protected:
    // The stages of a row: open it, bring the focus to its control, press its keys; a dialog must
    // then close.
    std::vector<Stage> StagesOf(const KeyboardRow& row)
    {
        std::vector<Stage> stages;
        if (row.key) {
            const Keystroke key = *row.key;
            stages.push_back({QStringLiteral("the main window"),
                              [this]() -> QWidget* { return &Running().MainWindow(); },
                              [this, key](QWidget&) { return Press({key}); }});
        } else if (row.menuItem(Running().Strip().Menus())) {
            stages = MenuStages(row.menu, row.menuItem);
        } else if (row.opener) {
            stages.push_back({QStringLiteral("the main window"),
                              [this]() -> QWidget* { return &Running().MainWindow(); },
                              [this, &row](QWidget&) { return ReachAndPress(row.opener(Running()), {kSpace}); }});
        }
        if (!row.dialog) {
            stages.push_back(
                {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                 [this, &row](QWidget& main) { return ReachAndPress(row.control(main, Running()), row.keys); }});
            return stages;
        }
        const char* name = row.dialog;
        stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                          [this, &row, name](QWidget& dialog) {
                              if (row.control) {
                                  if (const QString fault = TabTo(row.control(dialog, Running())); !fault.isEmpty())
                                      return fault;
                              }
                              if (const QString fault = Press(row.keys); !fault.isEmpty())
                                  return fault;
                              if (row.confirm) {
                                  if (const QString fault = TabTo(row.confirm(dialog)); !fault.isEmpty())
                                      return fault;
                                  if (const QString fault = Press({kSpace}); !fault.isEmpty())
                                      return fault;
                              }
                              if (!QTest::qWaitFor([&] { return OpenDialog(name) != &dialog; }, kPatienceMs))
                                  return QStringLiteral("its keys left it open");
                              return QString();
                          }});
        return stages;
    }

    // The program started on a design in the language of the run, and every row that `take`
    // takes done by keys.
    void JourneyOver(const std::function<bool(const KeyboardRow&)>& take)
    {
        StartInTheLanguage(SavedProject());
        ASSERT_FALSE(HasFatalFailure());
        for (const KeyboardRow& row : KeyboardRows()) {
            if (!take(row))
                continue;
            SCOPED_TRACE(row.name);
            const Progetto before = ProjectAsSaved();
            const QStringList settingsBefore = SettingsAsSaved(Running());
            EXPECT_EQ(Run(StagesOf(row)), QStringList());
            const QStringList differences = row.compared == Compared::Project
                ? RecordDifferences(before, ProjectAsSaved())
                : Differences(settingsBefore, SettingsAsSaved(Running()));
            const QString shown = differences.join(u' ');
            if (!row.changes.empty()) {
                EXPECT_LT(Unexpected(differences, {row.changes.front()}).size(), differences.size())
                    << "the value typed never reached the "
                    << (row.compared == Compared::Project ? "project" : "settings") << ": " << shown.toStdString();
            }
            EXPECT_EQ(Unexpected(differences, row.changes), QStringList()) << shown.toStdString();
        }
    }

    // The control that holds the focus, by its window and part: "filter 3, update image",
    // "results, tab strip", or else its window's and its own class.
    QString FocusName()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("nothing");
        const QString kind = QString::fromUtf8(focus->metaObject()->className());
        for (int way = 0; way < 3; ++way) {
            frmFiltro& filter = *Running().FilterWindows().FinestraFiltro(way);
            if (focus == ControlsOf(filter).imgOk)
                return QStringLiteral("filter %1, update image").arg(way + 1);
            if (filter.isAncestorOf(focus))
                return QStringLiteral("filter %1, %2").arg(way + 1).arg(kind);
        }
        frmGrafici& results = *Running().ResultsWindow().Window();
        const auto& tabs = ControlsOf(results).imgTab;
        if (std::find(tabs.begin(), tabs.end(), focus) != tabs.end())
            return QStringLiteral("results, tab strip");
        if (focus == &results.BodeGraph1(0) || focus == &results.BodeGraph1(2))
            return QStringLiteral("results, response graph");
        const bool inResults = results.isAncestorOf(focus);
        if (focus == &results.BodeGraph1(1))
            return inResults ? QStringLiteral("results, impedance graph") : QStringLiteral("impedance window, graph");
        if (focus == &results.pgrpVerticale())
            return inResults ? QStringLiteral("results, polar graph") : QStringLiteral("polar window, graph");
        return (results.isAncestorOf(focus) ? QStringLiteral("results, ") : QString()) + kind;
    }

    // A Space, an Enter and a digit (then Enter), pressed where the focus is: none changes the
    // project or the settings.
    void StrayKeysChangeNothing(const SavedState& before)
    {
        for (const Keystrokes& keys : {Keystrokes{kSpace}, Keystrokes{kEnter}, Keystrokes{{XKey::Digit5}, kEnter}}) {
            SCOPED_TRACE(keys.front().symbol);
            EXPECT_EQ(Press(keys).toStdString(), "");
            Settle();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a stray key opened a dialog";
            EXPECT_EQ(ChangesSaved(before), QStringList());
        }
    }

    // Right after the start, before any Tab, the focus is on one of the places `atStart` names,
    // then each Ctrl+Tab takes it to the next place of `round` (the landings of the windows in
    // the order Ctrl+Tab goes through them), once round; a stray Space, Enter and digit change
    // nothing at any of them. Each Ctrl+Tab shows on the screen the window it comes to as the
    // active one and its control's focus mark, and takes both from the window it leaves.
    void FirstKeysThroughTheWindows(const QStringList& atStart, const QStringList& round)
    {
        mdiMainForm& main = Running().MainWindow();
        const SavedState before = AsSaved();
        // The window the start activates has the window system's keyboard before any key, with a
        // window manager (in its own time) and without one (the program gives it itself).
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(main); }, kPatienceMs))
            << "the main window has not the X keyboard before the first key";
        // The screen is compared with the windows' places: the main window lies whole on it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return main.screen()->geometry().contains(QRect(main.mapToGlobal(QPoint()), main.size())); },
            kPatienceMs));
        {
            SCOPED_TRACE("right after the start");
            // Before the first key the window is outlined as the active one.
            const auto outlined = [&main] {
                QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
                const QWidget* outline = active ? active->findChild<QWidget*>(QStringLiteral("activeWindowOutline"))
                                                : nullptr;
                return outline && outline->isVisible();
            };
            EXPECT_TRUE(QTest::qWaitFor(outlined, kPatienceMs)) << "no window is outlined before the first key";
            static_cast<void>(QTest::qWaitFor([&] { return atStart.contains(FocusName()); }, kPatienceMs));
            EXPECT_TRUE(atStart.contains(FocusName())) << FocusName().toStdString();
            StrayKeysChangeNothing(before);
            EXPECT_TRUE(atStart.contains(FocusName())) << FocusName().toStdString();
        }
        // Once round from the window the start left active.
        const qsizetype first = round.indexOf(FocusName()) + 1;
        QStringList afterEachCtrlTab;
        for (qsizetype k = 0; k < round.size(); ++k)
            afterEachCtrlTab << round[(first + k) % round.size()];
        const auto inMain = [&main](const QWidget* widget) {
            return QRect(widget->mapTo(&main, QPoint()), widget->size());
        };
        // The active window's outline runs along its top edge, among others.
        const auto topEdge = [&](const QWidget* window) {
            const QRect place = inMain(window);
            return QRect(place.topLeft(), QSize(place.width(), ActiveWindowOutline::Thickness));
        };
        for (const QString& expected : afterEachCtrlTab) {
            SCOPED_TRACE(expected.toStdString());
            QWidget* from = QApplication::focusWidget();
            QMdiSubWindow* fromWindow = main.mdiArea()->activeSubWindow();
            ASSERT_NE(from, nullptr);
            ASSERT_NE(fromWindow, nullptr);
            const QWidget* outline = fromWindow->findChild<QWidget*>(QStringLiteral("activeWindowOutline"));
            EXPECT_TRUE(outline && outline->isVisible()) << "the window the keys are in is not outlined";
            // The shot before the press shows that window's outline and its control's mark: a window
            // manager's hand-over at the start may still be on its way to the screen.
            static_cast<void>(QTest::qWaitFor([&] { return PixelsUnlikeAFreshDrawing(main) == 0; }, kScreenWaitMs));
            const QImage shot = ShownOnScreen(main);
            ASSERT_EQ(m_keys.Press(XKey::Tab, KeysThroughX::Held::Ctrl).toStdString(), "");
            Settle();
            EXPECT_EQ(FocusName(), expected);
            QWidget* to = QApplication::focusWidget();
            QMdiSubWindow* toWindow = main.mdiArea()->activeSubWindow();
            ASSERT_NE(to, nullptr);
            ASSERT_NE(toWindow, nullptr);
            struct Change
            {
                const char* what;
                QRect where;
            };
            const Change changes[] = {{"the mark of the control it comes to", inMain(to)},
                                      {"the mark of the control it leaves", inMain(from)},
                                      {"the outline of the window it comes to", topEdge(toWindow)},
                                      {"the outline of the window it leaves", topEdge(fromWindow)}};
            const auto unchanged = [&] {
                const QImage now = ShownOnScreen(main);
                QStringList missing;
                for (const Change& change : changes)
                    if (PixelsChangedWithin(shot, now, change.where) == 0)
                        missing << QString::fromLatin1(change.what);
                return missing;
            };
            static_cast<void>(QTest::qWaitFor([&] { return unchanged().isEmpty(); }, kScreenWaitMs));
            EXPECT_EQ(unchanged(), QStringList()) << "unchanged on the screen";
            StrayKeysChangeNothing(before);
        }
    }
};

// Each dialog and window of the menus, opened by its key or through its menu: one value typed
// and confirmed by keys, and only that value changed.
TEST_P(KeyboardOnlyJourney, EveryDialogTakesOneValueByKeysAndChangesOnlyThat)
{
    JourneyOver([](const KeyboardRow& row) { return row.dialog != nullptr && row.opener == nullptr; });
}

// The filter windows and the results window, reached with Ctrl+Tab, and the driver editor,
// opened from its filter window by Space on the driver's picture.
TEST_P(KeyboardOnlyJourney, EveryWindowOfTheMainWindowTakesOneValueByKeysAndChangesOnlyThat)
{
    JourneyOver([](const KeyboardRow& row) { return row.dialog == nullptr || row.opener != nullptr; });
}

// Right after a start, before any Tab: a stray Space, Enter and digit change nothing of the
// project or the settings, and neither do they after each Ctrl+Tab, which shows the window it comes
// to as the active one and its control's focus mark.
TEST_P(KeyboardOnlyJourney, FromTheFirstKeyTheFocusShowsItselfAndAStrayKeyChangesNothing)
{
    StartInTheLanguage(SavedProject());
    ASSERT_FALSE(HasFatalFailure());
    // The layout ends with the last filter window active; on a screen lower than 600 pixels, where
    // the results window takes three tabs and is brought forward, it may end with that window.
    QStringList atStart{QStringLiteral("filter 3, update image")};
    if (Running().Core().State.Environment(EnvLayout).ToInteger() == ModoSchermoPiccolo)
        atStart << QStringLiteral("results, tab strip");
    FirstKeysThroughTheWindows(
        atStart, {"filter 1, update image", "filter 2, update image", "filter 3, update image", "results, tab strip"});
}

// The same from a start in the separate windows' layout, which the last run left: the results
// window shows no tab strip, and the impedance and polar graphs stand in windows of their own.
TEST_P(KeyboardOnlyJourney, InTheSeparateWindowsFromTheFirstKeyTheFocusShowsItselfAndAStrayKeyChangesNothing)
{
    // At the size of these journeys, so that the main window lies whole on the screen at the start.
    const QString project = SavedProjectLeftInLayout(ModoFinestreSeparate, kInsideOnX);
    ASSERT_FALSE(HasFatalFailure());
    StartInTheLanguage(project);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), ModoFinestreSeparate);
    // The layout shows the polar window last: it is the active one.
    FirstKeysThroughTheWindows({"polar window, graph"},
                               {"filter 1, update image", "filter 2, update image", "filter 3, update image",
                                "results, response graph", "impedance window, graph", "polar window, graph"});
}

// From each open menu of the menu bar Right opens the next and Left the one before, round the
// row; then none is left lit. Alt+F, Left, Up and Enter choose the last item of the last menu,
// the about window, and the program goes on.
TEST_P(KeyboardOnlyJourney, LeftAndRightWalkTheMenuBarAndLeaveNoTitleLit)
{
    // The Layout menu comes with a design confirmed by F3 and Enter: every menu is in the row.
    StartInTheLanguage(SavedProject());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Run({{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                    [this](QWidget&) { return Press({{XKey::F1 + 2}}); }},
                   {QStringLiteral("the crossover design"), [] { return OpenDialog("frmCalcoloCrossover2"); },
                    [this](QWidget&) { return Press({kEnter}); }}}),
              QStringList());
    const CustomMenu& bar = Running().Strip().CustomMenu1();
    const int menus = MainMenus::MenuCount;
    for (int k = 0; k < menus; ++k)
        ASSERT_TRUE(bar.ButtonVisible(k)) << k;
    const auto lit = [&bar] {
        QString lit;
        for (int k = 0; k < MainMenus::MenuCount; ++k)
            if (bar.ButtonPicture(k) != CustomMenu::Picture::Up)
                lit += QString::number(k);
        return lit;
    };

    // Alt+F, then from each menu Right, Left and Right again: each opens its neighbour.
    std::vector<Stage> walk = MenuStages(0, NoItem);
    walk.pop_back();
    int open = 0;
    const auto step = [&](uint32_t key, int next) {
        walk.push_back({QStringLiteral("menu %1").arg(open), [this, open] { return OpenMenu(open); },
                        [this, key](QWidget&) { return Press({{key}}); }});
        open = (next + menus) % menus;
    };
    for (int k = 0; k < menus; ++k) {
        step(XKey::Right, k + 1);
        step(XKey::Left, k);
        step(XKey::Right, k + 1);
    }
    step(XKey::Left, -1); // from the first back to the last, "?"
    step(XKey::Escape, 0);
    EXPECT_EQ(Run(walk), QStringList());
    EXPECT_EQ(lit(), "");

    std::vector<Stage> about = MenuStages(0, NoItem);
    about.pop_back();
    about.push_back(
        {QStringLiteral("menu 0"), [this] { return OpenMenu(0); }, [this](QWidget&) { return Press({{XKey::Left}}); }});
    about.push_back({QStringLiteral("the last menu"), [this] { return OpenMenu(MainMenus::MenuCount - 1); },
                     [this](QWidget&) {
                         return Press({{XKey::Up}, kEnter});
                     }});
    about.push_back({QStringLiteral("the about window"), [] { return OpenDialog("frmSplashScreen"); },
                     [this](QWidget& window) {
                         const QString fault = Press({kEsc});
                         // It fades out before it closes.
                         if (fault.isEmpty()
                             && !QTest::qWaitFor([&] { return OpenDialog("frmSplashScreen") != &window; }, kPatienceMs))
                             return QStringLiteral("Esc left it open");
                         return fault;
                     }});
    EXPECT_EQ(Run(about), QStringList());
    EXPECT_FALSE(Running().MainWindow().Unloaded());
    EXPECT_TRUE(Running().MainWindow().isVisible());
    EXPECT_EQ(lit(), "");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, KeyboardOnlyJourney, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, KeyboardOnlyJourney,
                         testing::Combine(testing::Values(false), testing::Values(0, 1)), LanguageName);
