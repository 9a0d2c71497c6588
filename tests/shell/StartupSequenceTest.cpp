/*
 * Starts, resizes and closes a real main window whose collaborators are fakes, then compares the
 * recorded calls with an expected list. The window's trace steps, its file errors and most fakes
 * write to one log, so a single text comparison checks the order across them all. Make wires a
 * window to the fakes and to temporary folders, and a test then calls Form_Load before anything
 * else. Fakes, log and folders last for a whole test, so cases run in a loop clear what the case
 * before left in them, while the restart test relies on the files that stay.
 */
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "platform/DocumentOpener.h"
#include "shell/mdiMainForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One log for every call the main window makes to the rest of the program, and for each step
// of its own as it begins ("#Step").
struct Log
{
    QStringList entries;
    void operator()(const QString& entry) { entries << entry; }
};

// One entry a line, so that a failure shows where the order differs.
std::string Lines(const QStringList& entries)
{
    return entries.join('\n').toStdString();
}

// Stands in for a splash that closes by itself after a while. The short circuit in IsVisible
// counts a question only once the splash is shown: questions 1 and 2 answer true, question 3
// answers false, so a caller that waits for the splash to go leaves polls at 3.
struct FakeSplash : SplashWindow
{
    explicit FakeSplash(Log& log) : log(log) {}
    void Show() override { log("Splash.Show"); shown = true; }
    // Visible for the first two questions after it was shown.
    bool IsVisible() const override { return shown && ++polls <= 2; }
    // Leaves shown as it is: only the number of questions asked ends the visibility, not this
    // request.
    void RequestClose() override { log("Splash.RequestClose"); }
    Log& log;
    bool shown = false;
    // Mutable because IsVisible is const in the interface and still has to count.
    mutable int polls = 0;
};

struct FakeOnline : OnlineServices
{
    explicit FakeOnline(Log& log) : log(log) {}
    void Update(const QString&, const QString& question) override { log("Online.Update " + question); }
    void ShowNews() override { log("Online.ShowNews"); }
    Log& log;
};

struct FakeMigration : SettingsMigration
{
    explicit FakeMigration(Log& log) : log(log) {}
    bool ConvertePreferenze() override { log("Migration.ConvertePreferenze"); return false; }
    Log& log;
};

struct FakeMenu : MenuStrip
{
    explicit FakeMenu(Log& log) : log(log) {}
    // QString::arg writes a bool as 1 or 0, which is why the expected entries hold digits and not
    // words.
    void SetViewMenuEnabled(bool e) override { log(QString("Menu.SetViewMenuEnabled %1").arg(e)); }
    void InizializzaCaptions() override { log("Menu.InizializzaCaptions"); }
    void InitializeMenuBar() override { log("Menu.InitializeMenuBar"); }
    void SetMenuBarBackGround(int b) override { log(QString("Menu.SetMenuBarBackGround %1").arg(b)); }
    void SetHelpEnabled(bool e) override { log(QString("Menu.SetHelpEnabled %1").arg(e)); }
    void PlaceNamePlateAndFlags() override { log("Menu.PlaceNamePlateAndFlags"); }
    Log& log;
};

struct FakeResults : ResultsWindowHost
{
    explicit FakeResults(Log& log) : log(log) {}
    void InizializzaCaptions() override { log("Results.InizializzaCaptions"); }
    void Unload() override { log("Results.Unload"); }
    Log& log;
};

// Opening a project marks it open; the state at each call is noted where the order matters.
struct FakeProject : ProjectActions
{
    FakeProject(Log& log, StatoApplicazione& state) : log(log), state(state) {}
    void Open(const QString& how)
    {
        // The flag is logged before the state changes, so the entry shows what the window had set
        // at the moment of the call.
        log(QString("Project.%1 avvio=%2").arg(how).arg(state.AvvioInCorso));
        // Both marks steer the window later: an open project gets its windows laid out on a
        // resize, and a modified one is asked about at shut-down.
        state.ProgettoCorrente.Aperto = Vero;
        state.ProgettoModificato = true;
    }
    // Does not go through Open: the empty project made at every start must not count as open, or a
    // start without an action would look like one with a project.
    void NuovoProgetto() override { log("Project.NuovoProgetto"); }
    void AggiornaMenu() override { log("Project.AggiornaMenu"); }
    void DimensionaTrasferimento() override { log("Project.DimensionaTrasferimento"); }
    void ApriProgetto(const QString& file) override { Open("ApriProgetto " + QFileInfo(file).fileName()); }
    void NewProjectCommand() override { Open("NewProjectCommand"); }
    void CaricaUltimoProgetto() override { Open("CaricaUltimoProgetto"); }
    void FileOpenCommand() override { Open("FileOpenCommand"); }
    void RicalcolaTutto(bool clear) override { log(QString("Project.RicalcolaTutto %1 avvio=%2").arg(clear).arg(state.AvvioInCorso)); }
    void AggiornaFinestre(bool r, bool c) override { log(QString("Project.AggiornaFinestre %1 %2").arg(r).arg(c)); }
    void DisponiFinestre(int mode, bool force) override { log(QString("Project.DisponiFinestre %1 %2").arg(mode).arg(force)); }
    void SalvaUltimoProgetto() override { log("Project.SalvaUltimoProgetto"); }
    void SalvaCrossover() override { log("Project.SalvaCrossover"); }
    Log& log;
    StatoApplicazione& state;
};

struct FakeQuestion : QuestionBox
{
    explicit FakeQuestion(Log& log) : log(log) {}
    // The answer is yes each time, so a question about saving is followed by the save itself in
    // the log.
    bool AskYesNo(const QString& text) override { log("Question " + text); return true; }
    Log& log;
};

struct NoOpener : DocumentOpener
{
    // Writes nothing to the log, so a document opened through it would not show in the compared
    // order.
    void Open(const QString&) override {}
};

ScreenTwips FullHd()
{
    // 1920 by 1080 pixels at 15 twips a pixel, that is 28800 by 16200 twips. A fixed size keeps
    // the tests independent of the screen they run on.
    return {1920 * 15.0, 1080 * 15.0, 15, 15};
}

// A program folder with both language files and the English help page, and a temporary home.
class StartupSequence : public testing::Test
{
protected:
    void SetUp() override
    {
        // QFile::copy does not overwrite, which works here because each test gets a new folder. A
        // failed assertion in SetUp keeps the test body from running.
        for (const char* name : {"italiano.lng", "english.lng"})
            ASSERT_TRUE(QFile::copy(QString(TARVO_SOURCE_DIR "/lang/") + name, program_.filePath(name)));
        QFile help(program_.filePath("help-en.hta"));
        // Opening for writing creates the file, and it stays empty: its presence is enough. No
        // Italian page is made, so help is expected in English only.
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    }
    QString SettingsPath() const { return home_.filePath("appdata/Velto/Tarvo/Tarvo.env"); }
    QString PlacementPath() const { return home_.filePath("appdata/Velto/Tarvo.ini"); }

    // Builds the window but does not load it. The window and the project fake work on the caller's
    // state, so declare the state before the window, which is then destroyed first.
    std::unique_ptr<mdiMainForm> Make(StatoApplicazione& state, const QStringList& arguments,
                                      const QString& systemLanguage = "English (United States)")
    {
        MainWindowSetup setup;
        setup.programFolder = program_.path();
        setup.executablePath = program_.filePath("tarvo");
        // The application data id leads to "appdata", where SettingsPath and PlacementPath look;
        // any other id leads to "docs". Only paths are built here, no folder is created.
        setup.specialFolders = [this](int id) {
            return home_.filePath(id == CSIDL_APPDATA ? "appdata" : "docs");
        };
        setup.arguments = arguments;
        setup.systemLanguageName = [systemLanguage] { return systemLanguage; };
        setup.screen = FullHd;
        // An unexpected file error lands among the steps and so fails every comparison of the
        // whole log.
        setup.onFileError = [this](const QString&, const QString& path) { log_("FileError " + path); };
        setup.trace = [this](const QString& step) { log_("#" + step); };
        // Each window needs its own project fake, because the fake keeps a reference to that
        // window's state. The assignment destroys the previous fake, so a window made earlier must
        // not call its project after this.
        project_ = std::make_unique<FakeProject>(log_, state);
        return std::make_unique<mdiMainForm>(
            state, setup,
            MainWindowCollaborators{&splash_, &online_, &migration_, &menu_, &results_, project_.get(), &question_},
            opener_);
    }

    QTemporaryDir program_;
    QTemporaryDir home_;
    // Declared before the fakes that refer to it, so it is built before them and destroyed after
    // them.
    Log log_;
    FakeSplash splash_{log_};
    FakeOnline online_{log_};
    FakeMigration migration_{log_};
    FakeMenu menu_{log_};
    FakeResults results_{log_};
    FakeQuestion question_{log_};
    std::unique_ptr<FakeProject> project_;
    NoOpener opener_;
};

// The whole start-up in order, for a first start in English with the help page present.
QStringList ExpectedStartup(bool splash, const QString& startAction)
{
    QStringList e = {"#PagineWeb", "#AvvioInCorso", "#MenuVistaDisabilitato", "Menu.SetViewMenuEnabled 0",
                     "#VersioneProgramma", "#Percorsi", "#Lingue", "#Impostazioni",
                     "Migration.ConvertePreferenze", "#LinguaIniziale", "Menu.InizializzaCaptions",
                     "Results.InizializzaCaptions", "Menu.InitializeMenuBar", "#RigaDiComando", "#Splash"};
    // The "#Splash" step is traced either way; only the call to Show depends on the switch.
    if (splash)
        e << "Splash.Show";
    e << "#Aggiornamento" << "Online.Update A newer version of the program is available. Do you want to download and install it now?" << "#SalvaEnvironment"
      << "#BarraMenu" << "Menu.InitializeMenuBar" << "Menu.SetMenuBarBackGround 0" << "Menu.SetHelpEnabled 1"
      << "#TarghettaEBandiere" << "Menu.PlaceNamePlateAndFlags" << "#InitMainWindow" << "#NuovoProgetto"
      << "Project.NuovoProgetto" << "Project.AggiornaMenu" << "Project.DimensionaTrasferimento"
      << "#DocumentoIniziale";
    // Start-up is still under way while the project opens (avvio=1), and over when it is
    // recalculated below (avvio=0).
    if (!startAction.isEmpty())
        e << "Project." + startAction + " avvio=1";
    // The close request is expected even when no splash was shown.
    e << "#FineAvvio" << "Splash.RequestClose" << "#MostraFinestre";
    if (!startAction.isEmpty())
        e << "Project.RicalcolaTutto 1 avvio=0" << "Project.AggiornaFinestre 1 1"
          << "Project.DisponiFinestre 3 0"; // showing the window resizes it
    e << "#Notizie" << "Online.ShowNews";
    return e;
}

TEST_F(StartupSequence, RunsItsStepsInOrderWithAndWithoutSplashAndStartFile)
{
    const QString startFile = home_.filePath("Box.qmt");
    QFile(startFile).open(QIODevice::WriteOnly);
    // polls: how often the splash was asked whether it is visible (3: waited until it closed).
    struct Case { QStringList arguments; bool splash; QString action; int polls; };
    // The switch works in either case and after a file name. A start file that exists is opened
    // without waiting for the splash; Missing.qmt is never created, so that start falls back to
    // the last project and waits like a plain one.
    const Case cases[] = {
        {{}, true, "CaricaUltimoProgetto", 3},
        {{"/S"}, false, "CaricaUltimoProgetto", 0},
        {{startFile}, true, "ApriProgetto Box.qmt", 0},
        {{startFile, "/s"}, false, "ApriProgetto Box.qmt", 0},
        {{home_.filePath("Missing.qmt")}, true, "CaricaUltimoProgetto", 3},
    };
    for (const Case& c : cases) {
        // Every start saves the settings, so without this the second case would no longer be a
        // first start. It also lets the check for the file below prove that this start wrote it.
        QFile::remove(SettingsPath());
        log_.entries.clear();
        StatoApplicazione state;
        auto window = Make(state, c.arguments);
        window->Form_Load();
        EXPECT_EQ(Lines(log_.entries), Lines(ExpectedStartup(c.splash, c.action))) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(splash_.polls, c.polls) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(state.AvvioInCorso);
        EXPECT_FALSE(state.ModalitaInformazioni);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->windowTitle().startsWith("Tarvo-Qs v"));
        EXPECT_TRUE(QFileInfo(SettingsPath()).isFile());
        // The splash is shared by all the cases. Left as it is, it would still count as shown,
        // with its polls used up, in the next one.
        splash_.shown = false;
        splash_.polls = 0;
    }
}

TEST_F(StartupSequence, StartActionFollowsSettingsAndLanguageFollowsSettingsThenSystem)
{
    struct Case { const char* name; Variante wizard, last, open, lingua; QString system, action, language; };
    // An empty language follows the system's, a known file wins over the system's, and an unknown
    // file with a German system ends in English.
    const Case cases[] = {
        {"wizard wins over last project", Variante::Boolean(true), Variante::Boolean(true), Variante::Boolean(false),
         Variante::Text(""), "Italiano (Italia)", "NewProjectCommand", "italiano.lng"},
        {"unreadable setting counts as set", Variante::Text("abc"), Variante::Boolean(false), Variante::Boolean(false),
         Variante::Text("english.lng"), "Italiano (Italia)", "NewProjectCommand", "english.lng"},
        {"open dialog", Variante::Boolean(false), Variante::Boolean(false), Variante::Boolean(true),
         Variante::Text("italiano.lng"), "English (United States)", "FileOpenCommand", "italiano.lng"},
        {"no action", Variante::Boolean(false), Variante::Boolean(false), Variante::Boolean(false),
         Variante::Text("klingon.lng"), "Deutsch (Deutschland)", "", "english.lng"},
    };
    for (const Case& c : cases) {
        // A separate state writes the settings, so the window under test can know them only by
        // reading the file.
        StatoApplicazione saved;
        saved.Environment = EnvironmentDefaults();
        saved.Environment(EnvWizardAvvio) = c.wizard;
        saved.Environment(EnvCaricaUltimo) = c.last;
        saved.Environment(EnvCaricaFile) = c.open;
        saved.Environment(EnvLingua) = c.lingua;
        // The folder does not exist before the first start, and the file is written here ahead of
        // any window.
        QDir().mkpath(QFileInfo(SettingsPath()).path());
        EnvironmentFile file(saved, SettingsPath());
        file.ArrayFilled();
        ASSERT_TRUE(file.SalvaEnvironment());

        log_.entries.clear();
        StatoApplicazione state;
        auto window = Make(state, {"/s"}, c.system);
        window->Form_Load();
        // Keeps just the calls that open a project: "NuovoProgetto" begins with "Nu" and so does
        // not match "New". Comparing the whole filtered list also shows that no second action ran.
        const QStringList opened = log_.entries.filter(QRegularExpression("^Project\\.(New|File|Carica|Apri)"));
        EXPECT_EQ(Lines(opened), c.action.isEmpty() ? "" : "Project." + c.action.toStdString() + " avvio=1") << c.name;
        // The language chosen replaces the setting: "" becomes italiano.lng in the first case and
        // klingon.lng becomes english.lng in the last.
        EXPECT_EQ(state.Environment(EnvLingua), Variante::Text(c.language)) << c.name;
        EXPECT_EQ(window->Lingua().CurrentLanguage(), c.language) << c.name;
        EXPECT_EQ(window->Help().HelpAvailable, c.language == "english.lng") << c.name;
    }
}

TEST_F(StartupSequence, ShutDownSavesProjectThenPlacementThenSettings)
{
    struct Case { const char* name; bool lastProject; QStringList projectSave; };
    const Case cases[] = {
        {"last project", true, {"Project.SalvaUltimoProgetto"}},
        {"modified project asks", false, {"Question The project has been modified. Do you want to save it?", "Project.SalvaCrossover"}},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsPath());
        QFile::remove(PlacementPath());
        StatoApplicazione state;
        auto window = Make(state, {"/s"});
        window->Form_Load();
        ASSERT_TRUE(state.ProgettoCorrente.Aperto);
        // Changed after loading, so both cases start alike and differ only in how the close saves
        // the project.
        state.Environment(EnvCaricaUltimo) = Variante::Boolean(c.lastProject);
        // Start-up has already saved the settings; removing them again makes the last check prove
        // that the close wrote them.
        QFile::remove(SettingsPath());
        log_.entries.clear();
        window->close();
        const QStringList expected = QStringList{"Results.Unload", "#SalvaProgetto"} + c.projectSave +
                                     QStringList{"#ConservaPosizione", "#SalvaINIFile", "#SalvaEnvironment", "#Fine"};
        EXPECT_EQ(Lines(log_.entries), Lines(expected)) << c.name;
        EXPECT_EQ(QFileInfo(PlacementPath()).size(), 40) << c.name;
        EXPECT_TRUE(QFileInfo(SettingsPath()).isFile()) << c.name;
    }
}

TEST_F(StartupSequence, ResizeLaysTheWindowsOutOnlyWhileAProjectIsOpen)
{
    StatoApplicazione state;
    auto window = Make(state, {"/s"});
    window->Form_Load();
    log_.entries.clear();
    window->resize(1000, 700);
    EXPECT_EQ(Lines(log_.entries), "Project.DisponiFinestre 3 0");

    state.ProgettoCorrente.Aperto = Falso;
    log_.entries.clear();
    // The size must differ from the one before, since Qt sends no resize event for an unchanged
    // size and the empty log would then prove nothing.
    window->resize(900, 650);
    EXPECT_TRUE(log_.entries.isEmpty());
}

TEST_F(StartupSequence, SecondStartRestoresThePlacementOfTheFirst)
{
    StatoApplicazione first;
    auto window = Make(first, {"/s"});
    window->Form_Load();
    window->move(130, 90);
    window->resize(1100, 760);
    // Read back rather than taken from the numbers above, as the window system may adjust a
    // requested place or size.
    const QRect placed = window->geometry();
    window->close();

    StatoApplicazione second;
    auto again = Make(second, {"/s"});
    again->Form_Load();
    EXPECT_EQ(again->geometry(), placed);
    EXPECT_EQ(again->windowState(), Qt::WindowNoState);
}

} // namespace
