#include "app/core/ProgramCore.h"
#include "engine/AppState.h"
#include "engine/FilterWindowsView.h"
#include "engine/GeometryChain.h"
#include "files/EnvironmentFile.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "platform/DocumentOpener.h"
#include "shell/HelpFiles.h"
#include "shell/MainWindowGeometry.h"
#include "shell/mdiMainForm.h"
#include "support/FileBytes.h"
#include "support/Patience.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/WindowsRefresh.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One log for every call the main window makes to the rest of the program, and for each step
// of its own as it begins ("#Step").
struct Log
{
    QStringList entries;
    void operator()(const QString& entry) { entries << entry; }
};

// One entry a line, so that a failure shows where the order differs.
std::string Lines(const QStringList& entries) { return entries.join('\n').toStdString(); }

struct FakeSplash : SplashWindow
{
    explicit FakeSplash(Log& log) : log(log) {}
    void Show() override
    {
        log("Splash.Show");
        shown = true;
    }
    bool IsVisible() const override { return shown; }
    // Closes at once; counts the waits while it was shown.
    void WaitUntilClosed() const override
    {
        waits += shown ? 1 : 0;
        shown = false;
    }
    void RequestClose() override { log("Splash.RequestClose"); }
    void ShowAbout() override { log("Splash.ShowAbout"); }
    Log& log;
    mutable bool shown = false;
    mutable int waits = 0;
};

struct FakeOnline : OnlineServices
{
    explicit FakeOnline(Log& log) : log(log) {}
    void Update(const QString&, const QString& question) override
    {
        log("Online.Update " + question);
        if (failUpdate)
            throw std::runtime_error("no network");
    }
    void ShowNews() override { log("Online.ShowNews"); }
    Log& log;
    bool failUpdate = false;
};

struct FakeMigration : SettingsMigration
{
    explicit FakeMigration(Log& log) : log(log) {}
    bool ConvertePreferenze() override
    {
        log("Migration.ConvertePreferenze");
        return false;
    }
    Log& log;
};

struct FakeMenu : MenuStrip
{
    explicit FakeMenu(Log& log) : log(log) {}
    void SetViewMenuEnabled(bool e) override { log(QString("Menu.SetViewMenuEnabled %1").arg(e)); }
    void InizializzaCaptions() override { log("Menu.InizializzaCaptions"); }
    void InitializeMenuBar() override { log("Menu.InitializeMenuBar"); }
    void SetMenuBarBackGround(int b) override { log(QString("Menu.SetMenuBarBackGround %1").arg(b)); }
    void SetHelpEnabled(bool e) override { log(QString("Menu.SetHelpEnabled %1").arg(e)); }
    void PlaceNamePlateAndFlags() override { log("Menu.PlaceNamePlateAndFlags"); }
    void AggiornaMenu() override { log("Menu.AggiornaMenu"); }
    Log& log;
};

struct FakeFollowers : LanguageFollowers
{
    explicit FakeFollowers(Log& log) : log(log) {}
    void FollowLanguage() override { log("Followers.FollowLanguage"); }
    Log& log;
};

struct FakeResults : ResultsWindowHost
{
    explicit FakeResults(Log& log) : log(log) {}
    void InizializzaCaptions() override { log("Results.InizializzaCaptions"); }
    void Unload() override { log("Results.Unload"); }
    Log& log;
};

// Opening a project marks it open and computes its listening geometry, as the open flow does;
// the state at each call is noted where the order matters. A file named "Damaged", or one that is
// not there, is refused as the open flow refuses one: nothing opens and the cancel flag is set.
struct FakeProject : ProjectActions
{
    FakeProject(Log& log, AcousticEngine& engine) : log(log), engine(engine), state(engine.State) {}
    void Open(const QString& how)
    {
        log(QString("Project.%1 starting=%2").arg(how).arg(state.AvvioInCorso));
        state.ProgettoCorrente.Aperto = RecordTrue;
        state.ProgettoModificato = true;
        GeometryChain(engine);
    }
    bool ApriProgetto(const QString& file) override
    {
        const QString name = QFileInfo(file).fileName();
        if (QFileInfo(file).isFile() && QFileInfo(file).baseName() != "Damaged") {
            Open("ApriProgetto " + name);
            return true;
        }
        log(QString("Project.ApriProgetto %1 starting=%2").arg(name).arg(state.AvvioInCorso));
        state.DialogCancelled = true;
        return false;
    }
    void NewProjectCommand() override { Open("NewProjectCommand"); }
    void CaricaUltimoProgetto() override { Open("CaricaUltimoProgetto"); }
    void FileOpenCommand() override { Open("FileOpenCommand"); }
    SaveOutcome SalvaUltimoProgetto() override
    {
        log("Project.SalvaUltimoProgetto");
        return NextOutcome();
    }
    SaveOutcome SalvaCrossover() override
    {
        log("Project.SalvaCrossover");
        return NextOutcome();
    }
    // The saves end as `outcomes` says, one after the other, and then are written.
    SaveOutcome NextOutcome()
    {
        if (outcomes.empty())
            return SaveOutcome::Written;
        const SaveOutcome next = outcomes.front();
        outcomes.erase(outcomes.begin());
        return next;
    }
    std::vector<SaveOutcome> outcomes;
    Log& log;
    AcousticEngine& engine;
    AppState& state;
};

struct FakeLayout : WindowLayout
{
    explicit FakeLayout(Log& log) : log(log) {}
    void DisponiFinestre(int mode, bool force) override
    {
        log(QString("Layout.DisponiFinestre %1 %2").arg(mode).arg(force));
    }
    Log& log;
};

// The engine's view of the filter windows: re-indexing a window is noted with the start-up flag.
struct FakeFilterWindows : NoFilterWindows
{
    FakeFilterWindows(Log& log, const AppState*& state) : log(log), state(state) {}
    bool Exists(int) const override { return true; }
    void SetIndex(int way, const QString&) override
    {
        log(QString("Filters.SetIndex %1 starting=%2").arg(way).arg(state->AvvioInCorso));
    }
    Log& log;
    const AppState*& state;
};

struct FakeRefresh : NoWindowsToRefresh
{
    explicit FakeRefresh(Log& log) : log(log) {}
    void AggiornaFinestre(bool r, bool c) override { log(QString("Refresh.AggiornaFinestre %1 %2").arg(r).arg(c)); }
    Log& log;
};

// Questions are noted and answered Yes; file errors are noted with their file. A box with Yes
// and No takes the answers of `answers`, one after the other.
struct FakeMessages : MessageBoxService
{
    explicit FakeMessages(Log& log) : log(log) {}
    Answer Show(const QString& message, Icon, Buttons buttons) override
    {
        log("Message " + message);
        if (buttons != Buttons::YesNo || answers.empty())
            return Answer::Ok;
        const Answer next = answers.front();
        answers.erase(answers.begin());
        return next;
    }
    std::vector<Answer> answers;
    bool AskYesNo(const QString& text) override
    {
        log("Question " + text);
        return true;
    }
    void Beep() override {}
    Log& log;
};

// The keys passed to the program's shortcuts, modifier keys left out.
struct RecordingNonModifierKeys : ShortcutHandler
{
    void GestioneShortcut(int key, Qt::KeyboardModifiers) override
    {
        if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt)
            keys.push_back(key);
    }
    bool CommandKey(int, Qt::KeyboardModifiers) const override { return false; }
    std::vector<int> keys;
};

struct NoPointer : PointerControl
{
    void SetWait() override {}
    void SetDefault() override {}
};

struct NoOpener : DocumentOpener
{
    void Open(const QString&, Answer) override {}
};

ScreenTwips FullHd() { return {1920 * 15.0, 1080 * 15.0, 15, 15}; }

// A program folder with both language files and the English help page, and a temporary home.
class StartupSequence : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"italiano.lng", "english.lng"})
            ASSERT_TRUE(QFile::copy(QString(TARVO_SOURCE_DIR "/lang/") + name, m_program.filePath(name)));
        QFile help(m_program.filePath("help-en.hta"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }
    QString SettingsPath() const { return m_home.filePath("appdata/Velto/Tarvo/Tarvo.env"); }
    QString PlacementPath() const { return m_home.filePath("appdata/Velto/Tarvo.ini"); }

    // A main window on a window-free program core of its own (kept until the test ends), with
    // the engine's views of the windows recording.
    std::unique_ptr<mdiMainForm> Make(const QStringList& arguments,
                                      const QString& systemLanguage = "English (United States)")
    {
        ProgramSetup program;
        program.programFolder = m_program.path();
        program.executablePath = m_program.filePath("tarvo");
        program.specialFolders = [this](int id) { return m_home.filePath(id == CSIDL_APPDATA ? "appdata" : "docs"); };
        program.systemLanguageName = [systemLanguage] { return systemLanguage; };
        ProgramCore& core = *m_cores.emplace_back(std::make_unique<ProgramCore>(program, m_messages, m_pointer));
        HelpFiles& help = *m_helps.emplace_back(
            std::make_unique<HelpFiles>(m_program.path(), m_opener, m_messages, core.Lingua));
        m_state = &core.State;
        core.Engine().AttachFilterWindows(m_filters);
        core.Engine().Yield = [] {};

        MainWindowSetup setup;
        setup.arguments = arguments;
        setup.screen = FullHd;
        setup.trace = [this](const QString& step) { m_log("#" + step); };
        m_project = std::make_unique<FakeProject>(m_log, core.Engine());
        const MainWindowServices services{core.State, core.Lingua,   core.Folders, core.Settings, core.Placement,
                                          help,       core.Engine(), m_refresh,    m_messages,    m_pointer};
        return std::make_unique<mdiMainForm>(services, setup,
                                             MainWindowCollaborators{&m_splash, &m_online, &m_migration, &m_menu,
                                                                     &m_results, &m_layout, m_project.get(),
                                                                     &m_followers, &m_shortcuts});
    }
    AppState& State() { return Core().State; }
    ProgramCore& Core() { return *m_cores.back(); }
    HelpFiles& Help() { return *m_helps.back(); }

    QTemporaryDir m_program;
    QTemporaryDir m_home;
    Log m_log;
    FakeSplash m_splash{m_log};
    FakeOnline m_online{m_log};
    FakeMigration m_migration{m_log};
    FakeMenu m_menu{m_log};
    FakeResults m_results{m_log};
    FakeLayout m_layout{m_log};
    FakeFollowers m_followers{m_log};
    FakeMessages m_messages{m_log};
    NoPointer m_pointer;
    RecordingNonModifierKeys m_shortcuts;
    const AppState* m_state = nullptr;
    FakeFilterWindows m_filters{m_log, m_state};
    FakeRefresh m_refresh{m_log};
    std::unique_ptr<FakeProject> m_project;
    NoOpener m_opener;
    std::vector<std::unique_ptr<ProgramCore>> m_cores;
    std::vector<std::unique_ptr<HelpFiles>> m_helps;
};

// The whole start-up in order, for a first start in English with the help page present. The
// start action's calls are separated by "|".
QStringList ExpectedStartup(bool splash, const QString& startAction)
{
    QStringList e = {"#WebPages",
                     "#AvvioInCorso",
                     "#ViewMenuOff",
                     "Menu.SetViewMenuEnabled 0",
                     "#VersioneProgramma",
                     "#Folders",
                     "#Languages",
                     "#Settings",
                     "Migration.ConvertePreferenze",
                     "#StartLanguage",
                     "Menu.InizializzaCaptions",
                     "Results.InizializzaCaptions",
                     "Menu.InitializeMenuBar",
                     "#DamagedSettings",
                     "#CommandLine",
                     "#Splash"};
    if (splash)
        e << "Splash.Show";
    e << "#UpdateCheck"
      << "Online.Update A newer version of the program is available. Do you want to download and install it now?"
      << "#SalvaEnvironment"
      << "#MenuBar"
      << "Menu.InitializeMenuBar"
      << "Menu.SetMenuBarBackGround 0"
      << "Menu.SetHelpEnabled 1"
      << "#PlateAndFlags"
      << "Menu.PlaceNamePlateAndFlags"
      << "#InitMainWindow"
      << "#NuovoProgetto"
      << "Menu.AggiornaMenu"
      << "#StartDocument";
    for (const QString& call : startAction.split('|', Qt::SkipEmptyParts))
        e << "Project." + call + " starting=1";
    e << "#StartupEnd"
      << "Splash.RequestClose"
      << "#Recompute";
    if (!startAction.isEmpty())
        e << "Filters.SetIndex 0 starting=0"
          << "Filters.SetIndex 1 starting=0"
          << "Filters.SetIndex 2 starting=0"
          << "Refresh.AggiornaFinestre 1 1";
    e << "#ShowWindows";
    if (!startAction.isEmpty())
        e << "Layout.DisponiFinestre 3 0"; // showing the window resizes it
    e << "#News"
      << "Online.ShowNews";
    return e;
}

TEST_F(StartupSequence, RunsItsStepsInOrderWithAndWithoutSplashAndStartFile)
{
    const QString startFile = m_home.filePath("Box.qmt");
    const QString completeFile = m_home.filePath("Box.tarvo");
    const QString damagedFile = m_home.filePath("Damaged.tarvo");
    for (const QString& file : {startFile, completeFile, damagedFile})
        QFile(file).open(QIODevice::WriteOnly);
    // waits: whether the start waited for the shown splash to close before its start action.
    struct Case
    {
        QStringList arguments;
        bool splash;
        QString action;
        int waits;
    };
    const Case cases[] = {
        {{}, true, "CaricaUltimoProgetto", 1},
        {{"/S"}, false, "CaricaUltimoProgetto", 0},
        {{startFile}, true, "ApriProgetto Box.qmt", 0},
        {{startFile, "/s"}, false, "ApriProgetto Box.qmt", 0},
        // A file that is not there: its message, then the start goes on as without one.
        {{m_home.filePath("Missing.qmt")}, true, "ApriProgetto Missing.qmt|CaricaUltimoProgetto", 1},
        {{completeFile}, true, "ApriProgetto Box.tarvo", 0},
        // A file that cannot be read: the start goes on as without one.
        {{damagedFile}, true, "ApriProgetto Damaged.tarvo|CaricaUltimoProgetto", 1},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsPath());
        m_log.entries.clear();
        auto window = Make(c.arguments);
        AppState& state = State();
        window->Form_Load();
        EXPECT_EQ(Lines(m_log.entries), Lines(ExpectedStartup(c.splash, c.action)))
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(m_splash.waits, c.waits) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(state.AvvioInCorso);
        EXPECT_FALSE(state.DialogCancelled);
        EXPECT_FALSE(state.ModalitaInformazioni);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowTitle().startsWith("Tarvo-Qs v"));
        EXPECT_TRUE(QFileInfo(SettingsPath()).isFile());
        m_splash.shown = false;
        m_splash.waits = 0;
    }
}

// A step that fails is told through the error reporter, naming the step, and the start goes on
// with the next one to its end.
TEST_F(StartupSequence, AFailedStepIsReportedAndTheStartGoesOn)
{
    m_online.failUpdate = true;
    auto window = Make({});
    window->Form_Load();
    const QStringList& log = m_log.entries;
    const qsizetype failed = log.indexOf(QRegularExpression("Online\\.Update.*"));
    ASSERT_GE(failed, 0);
    ASSERT_LT(failed + 1, log.size());
    EXPECT_TRUE(log[failed + 1].startsWith("Message ")) << log[failed + 1].toStdString();
    EXPECT_TRUE(log[failed + 1].contains("no network"));
    EXPECT_TRUE(log[failed + 1].contains("Routine: UpdateCheck"));
    EXPECT_TRUE(log.contains("Online.ShowNews"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(State().AvvioInCorso);
}

TEST_F(StartupSequence, StartActionFollowsSettingsAndLanguageFollowsSettingsThenSystem)
{
    struct Case
    {
        const char* name;
        Variant wizard, last, open, languageSetting;
        QString system, action, language;
    };
    const Case cases[] = {
        {"wizard wins over last project", Variant::Boolean(true), Variant::Boolean(true), Variant::Boolean(false),
         Variant::Text(""), "Italiano (Italia)", "NewProjectCommand", "italiano.lng"},
        {"unreadable setting counts as set", Variant::Text("abc"), Variant::Boolean(false), Variant::Boolean(false),
         Variant::Text("english.lng"), "Italiano (Italia)", "NewProjectCommand", "english.lng"},
        {"open dialog", Variant::Boolean(false), Variant::Boolean(false), Variant::Boolean(true),
         Variant::Text("italiano.lng"), "English (United States)", "FileOpenCommand", "italiano.lng"},
        {"no action", Variant::Boolean(false), Variant::Boolean(false), Variant::Boolean(false),
         Variant::Text("klingon.lng"), "Deutsch (Deutschland)", "", "english.lng"},
    };
    for (const Case& c : cases) {
        AppState saved;
        saved.Environment = EnvironmentDefaults();
        saved.Environment(EnvWizardAvvio) = c.wizard;
        saved.Environment(EnvCaricaUltimo) = c.last;
        saved.Environment(EnvCaricaFile) = c.open;
        saved.Environment(EnvLingua) = c.languageSetting;
        QDir().mkpath(QFileInfo(SettingsPath()).path());
        EnvironmentFile file(saved, SettingsPath());
        file.ArrayFilled();
        ASSERT_TRUE(file.SalvaEnvironment());

        m_log.entries.clear();
        auto window = Make({"/s"}, c.system);
        AppState& state = State();
        window->Form_Load();
        const QStringList opened = m_log.entries.filter(QRegularExpression("^Project\\.(New|File|Carica|Apri)"));
        EXPECT_EQ(Lines(opened), c.action.isEmpty() ? "" : "Project." + c.action.toStdString() + " starting=1")
            << c.name;
        EXPECT_EQ(state.Environment(EnvLingua), Variant::Text(c.language)) << c.name;
        EXPECT_EQ(Core().Lingua.CurrentLanguage(), c.language) << c.name;
        EXPECT_EQ(Help().HelpAvailable, c.language == "english.lng") << c.name;
    }
}

// A save that failed is followed by the offer to save elsewhere, as long as saves fail and the
// answer is Yes; a project whose changes are in no file but the one not written is offered only.
TEST_F(StartupSequence, ShutDownSavesProjectThenPlacementThenSettings)
{
    using Answer = MessageBoxService::Answer;
    const QString asked = "Question The project has been modified. Do you want to save it?";
    const QString offer
        = "Message The project was not saved. Do you want to save it in another folder or under another "
          "name? If you answer No, the program ends and the changes made to the project are lost.";
    struct Case
    {
        const char* name;
        bool lastProject;
        QStringList projectSave;
        std::vector<SaveOutcome> outcomes;
        std::vector<Answer> answers;
        bool modified = true;
    };
    const Case cases[] = {
        {"last project", true, {"Project.SalvaUltimoProgetto"}},
        {"modified project asks", false, {asked, "Project.SalvaCrossover"}},
        {"the last project not written, saved elsewhere at the second try",
         true,
         {"Project.SalvaUltimoProgetto", offer, "Project.SalvaCrossover", offer, "Project.SalvaCrossover"},
         {SaveOutcome::Failed, SaveOutcome::Failed},
         {Answer::Yes, Answer::Yes}},
        {"the chosen file not written, another place cancelled, then No",
         false,
         {asked, "Project.SalvaCrossover", offer, "Project.SalvaCrossover", offer},
         {SaveOutcome::Failed, SaveOutcome::Declined},
         {Answer::Yes, Answer::No}},
        {"a cancelled dialog is the user's choice", false, {asked, "Project.SalvaCrossover"}, {SaveOutcome::Declined}},
        {"the last project not written, nothing changed since the project's own file was written",
         true,
         {"Project.SalvaUltimoProgetto"},
         {SaveOutcome::Failed},
         {},
         false},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsPath());
        QFile::remove(PlacementPath());
        auto window = Make({"/s"});
        AppState& state = State();
        window->Form_Load();
        ASSERT_TRUE(state.ProgettoCorrente.Aperto);
        state.Environment(EnvCaricaUltimo) = Variant::Boolean(c.lastProject);
        state.ProgettoModificato = c.modified;
        m_project->outcomes = c.outcomes;
        m_messages.answers = c.answers;
        QFile::remove(SettingsPath());
        m_log.entries.clear();
        window->close();
        const QStringList expected = QStringList{"Results.Unload", "#SaveProject"} + c.projectSave
            + QStringList{"#StorePlacement", "#SalvaINIFile", "#SalvaEnvironment", "#End"};
        EXPECT_EQ(Lines(m_log.entries), Lines(expected)) << c.name;
        EXPECT_EQ(QFileInfo(PlacementPath()).size(), 40) << c.name;
        EXPECT_TRUE(QFileInfo(SettingsPath()).isFile()) << c.name;
    }
}

// A settings file with a comma-decimal line: the user is told once, in the language the file
// still names, the readable settings hold, and what the run changes reaches the next start.
TEST_F(StartupSequence, DamagedSettingsAreReportedOnceInTheChosenLanguageAndNothingIsLost)
{
    QList<QByteArray> lines(51);
    lines[EnvLingua] = "\"italiano.lng\"";
    lines[EnvAssorbimentoAmbiente] = "0,45";
    lines[EnvAngoloFuoriAsse] = "45";
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join("\r\n") + "\r\n");
    file.close();

    auto window = Make({"/s"});
    window->Form_Load();
    const QStringList messages = m_log.entries.filter(QRegularExpression("^Message "));
    ASSERT_EQ(messages.size(), 1) << Lines(m_log.entries);
    EXPECT_TRUE(messages[0].startsWith("Message Il file delle impostazioni")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(SettingsPath() + ".damaged")));
    EXPECT_TRUE(QFileInfo(SettingsPath() + ".damaged").isFile());
    EXPECT_EQ(State().Environment(EnvAngoloFuoriAsse), Variant::Integer16(45));
    EXPECT_EQ(State().Environment(EnvAssorbimentoAmbiente), Variant::Double(0.7));
    State().Environment(EnvVolumeAmbiente) = Variant::Integer16(80);
    window->close();

    m_log.entries.clear();
    auto again = Make({"/s"});
    again->Form_Load();
    EXPECT_TRUE(m_log.entries.filter(QRegularExpression("^Message ")).isEmpty()) << Lines(m_log.entries);
    EXPECT_EQ(State().Environment(EnvVolumeAmbiente), Variant::Integer16(80));
    EXPECT_EQ(State().Environment(EnvAngoloFuoriAsse), Variant::Integer16(45));
    EXPECT_EQ(State().Environment(EnvLingua), Variant::Text("italiano.lng"));
}

// A settings file none of whose lines holds a value its setting can take: the start says that no
// setting was taken from it, never that the readable ones were kept.
TEST_F(StartupSequence, ASettingsFileOfWhichNothingWasTakenIsReportedSo)
{
    QList<QByteArray> lines(51, "x,y");
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    ASSERT_TRUE(WriteFileBytes(SettingsPath(), lines.join("\r\n") + "\r\n"));

    auto window = Make({"/s"});
    window->Form_Load();
    const QStringList messages = m_log.entries.filter(QRegularExpression("^Message "));
    ASSERT_EQ(messages.size(), 1) << Lines(m_log.entries);
    EXPECT_TRUE(messages[0].startsWith("Message The settings file could not be read: none of the settings"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(SettingsPath() + ".damaged")));
    EXPECT_TRUE(QFileInfo(SettingsPath() + ".damaged").isFile());
}

// A damaged table of installed programs, or a damaged settings file of which no copy can be kept
// (a folder holds the copy's name): one message each that says what happened, the program's own
// folders in use, and neither file written over. The settings' save of the start then names the
// copy it could not make.
TEST_F(StartupSequence, DamagedTableOrUncopiedSettingsAreReportedOnceAndLeftAlone)
{
    const QString table = m_home.filePath("appdata/Velto/paths.set");
    const QByteArray halfTable
        = "\"3.1.0\"\r\n2,0,0\r\n\"Altro\"\r\n\"/a\"\r\n\"/b\"\r\n\"/c\"\r\n\"/d\"\r\n\"Tarvo\"\r\n";
    QList<QByteArray> lines(51);
    lines[EnvAssorbimentoAmbiente] = "0,45";
    const QByteArray damagedSettings = lines.join("\r\n") + "\r\n";
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        const char* message;
        QString leftAlone;
    };
    const Case cases[] = {
        {"a table counting 2 with 1\u00bd entries", [&] { ASSERT_TRUE(WriteFileBytes(table, halfTable)); },
         "Message The table of the installed programs, ", table},
        {"a table that is a folder", [&] { ASSERT_TRUE(QDir().mkpath(table)); },
         "Message The table of the installed programs, ", table},
        {"settings whose copy cannot be made",
         [&] {
             ASSERT_TRUE(WriteFileBytes(SettingsPath(), damagedSettings));
             ASSERT_TRUE(QDir().mkpath(SettingsPath() + ".damaged"));
         },
         "Message The settings file ", SettingsPath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.entries.clear();
        QDir(m_home.filePath("appdata")).removeRecursively();
        c.prepare();
        const QByteArray before = ReadFileBytes(c.leftAlone);
        const bool folder = QFileInfo(c.leftAlone).isDir();
        auto window = Make({"/s"});
        window->Form_Load();
        const QStringList messages = m_log.entries.filter(QRegularExpression("^Message "));
        const bool settings = c.leftAlone == SettingsPath();
        ASSERT_EQ(messages.size(), settings ? 2 : 1) << Lines(m_log.entries);
        if (settings) {
            // The save that must keep the damaged file first says that the settings were not
            // saved, naming the copy that could not be made.
            EXPECT_TRUE(
                messages[1].startsWith("Message The settings could not be saved to " + SettingsPath() + ".damaged "))
                << messages[1].toStdString();
        }
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("was kept as")) << messages[0].toStdString();
        EXPECT_EQ(Core().Folders.ThisProgram().CartellaImpostazioni, m_home.filePath("appdata/Velto/Tarvo"));
        EXPECT_EQ(Core().Folders.ThisProgram().CartellaDocumenti, m_home.filePath("docs/Velto/Crossovers"));
        window->close();
        EXPECT_EQ(ReadFileBytes(c.leftAlone), before);
        EXPECT_EQ(QFileInfo(c.leftAlone).isDir(), folder);
    }
}

// A placement saved on a screen that is gone, or with a state the program never writes, still
// opens a window the user can see.
TEST_F(StartupSequence, SavedPlacementOffEveryScreenOrWithAnUnknownStateOpensVisible)
{
    // Left, Top, Height, Width in twips (15 per pixel) and the state.
    struct Case
    {
        const char* name;
        PosizioneFinestra saved;
        bool keepsSaved;
    };
    const Case cases[] = {
        {"far right", {600000, 1500, 11400, 16500, 0}, false},
        {"far down", {1500, 600000, 11400, 16500, 0}, false},
        {"far left and up", {-600000, -600000, 11400, 16500, 0}, false},
        {"state 7", {1500, 1350, 11400, 16500, 7}, true},
    };
    for (const Case& c : cases) {
        QDir().mkpath(QFileInfo(PlacementPath()).path());
        QFile file(PlacementPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PlacementBytes(c.saved, PosizioneFinestra{}));
        file.close();

        auto window = Make({"/s"});
        window->Form_Load();
        const QRect area = window->screen()->availableGeometry();
        EXPECT_TRUE(PlacementVisible(window->geometry(), {area})) << c.name;
        EXPECT_EQ(window->windowState(), Qt::WindowNoState) << c.name;
        if (c.keepsSaved) {
            EXPECT_EQ(window->pos(), QPoint(100, 90)) << c.name;
            EXPECT_EQ(window->size(), QSize(1100, 760)) << c.name;
        }
    }
}

TEST_F(StartupSequence, ResizeLaysTheWindowsOutOnlyWhileAProjectIsOpen)
{
    auto window = Make({"/s"});
    AppState& state = State();
    window->Form_Load();
    m_log.entries.clear();
    window->resize(1000, 700);
    EXPECT_EQ(Lines(m_log.entries), "Layout.DisponiFinestre 3 0");

    state.ProgettoCorrente.Aperto = RecordFalse;
    m_log.entries.clear();
    window->resize(900, 650);
    EXPECT_TRUE(m_log.entries.isEmpty());
}

TEST_F(StartupSequence, SecondStartRestoresThePlacementOfTheFirst)
{
    auto window = Make({"/s"});
    window->Form_Load();
    window->move(130, 90);
    window->resize(1100, 760);
    const QRect placed = window->geometry();
    window->close();

    auto again = Make({"/s"});
    again->Form_Load();
    EXPECT_EQ(again->geometry(), placed);
    EXPECT_EQ(again->windowState(), Qt::WindowNoState);
}

TEST_F(StartupSequence, KeysReachTheShortcutsBeforeAnythingHasTheFocus)
{
    auto window = Make({"/s"});
    window->Form_Load();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window->windowHandle(), Qt::Key_F4);
    EXPECT_EQ(m_shortcuts.keys, (std::vector<int>{Qt::Key_N, Qt::Key_F4}));

    // A control with the focus belongs to a window that passes its keys on itself: the main
    // window does not pass a key again when it travels up unused.
    auto* control = new QLineEdit(window.get());
    control->show();
    control->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_F4);
    EXPECT_EQ(m_shortcuts.keys.size(), 2u);
}

} // namespace

TEST_F(StartupSequence, AFlagSwitchesTheOpenProjectsWindowsOnlyWhileOneIsOpen)
{
    auto window = Make({"/s"});
    window->Form_Load();
    const QStringList switchAlone{"Menu.InizializzaCaptions", "Results.InizializzaCaptions", "Menu.InitializeMenuBar"};
    State().ProgettoCorrente.Aperto = RecordFalse;
    m_log.entries.clear();
    window->picFlag_Click(1);
    EXPECT_EQ(Lines(m_log.entries), Lines(switchAlone));
    EXPECT_EQ(State().Environment(EnvLingua).ToText(), "italiano.lng");
    EXPECT_TRUE(Help().HelpFile.endsWith("help-it.hta"));
    // Qt's own dialogs follow the flags: their buttons and the file dialog's labels.
    const auto qtText = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text);
    };
    EXPECT_EQ(qtText("QPlatformTheme", "&Yes"), QStringLiteral("&S\u00EC"));
    EXPECT_EQ(qtText("QFileDialog", "Look in:"), QStringLiteral("Cerca in:"));

    State().ProgettoCorrente.Aperto = RecordTrue;
    m_log.entries.clear();
    window->picFlag_Click(0);
    EXPECT_EQ(Lines(m_log.entries), Lines(switchAlone + QStringList{"Followers.FollowLanguage"}));
    EXPECT_EQ(State().Environment(EnvLingua).ToText(), "english.lng");
    EXPECT_EQ(qtText("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    EXPECT_EQ(qtText("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}
