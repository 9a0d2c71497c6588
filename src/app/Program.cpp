#include "app/Program.h"

#include "base/ProductInfo.h"
#include "editors/crossover/frmFiltro.h"
#include "graphs/common/TwipsScale.h"
#include "online/UploadSettings.h"
#include "report/ProgramReportSources.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "widgets/FocusMarkStyle.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QrCodePicture.h"
#include "widgets/SubWindowSteps.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <utility>

namespace {

// The filter window of a way, for the parts built before the filter windows: none until they exist.
std::function<frmFiltro*(int)> FilterWindowOf(const std::unique_ptr<FilterWindowSet>& windows)
{
    return [&windows](int way) { return windows ? windows->FinestraFiltro(way) : nullptr; };
}

} // namespace

Program::Program(const ProgramSetup& setup, MainWindowSetup windowSetup)
    : m_core(setup, m_messages, m_pointer),
      m_help(setup.programFolder, m_opener, m_messages, m_core.Lingua),
      m_links(m_opener, m_messages, m_core.Lingua),
      m_menuStrip(new MenuStripPanel({.state = m_core.State,
                                      .language = m_core.Lingua,
                                      .printers = m_printers,
                                      .links = m_links,
                                      .modal = m_modal})),
      m_keyboardBack(m_keyboard),
      m_layout(m_core.State, [this] { Yield(); }),
      m_refresh(
          m_core.Engine(), [this] { return m_results.Window(); }, m_layout),
      m_results({.state = m_core.State,
                 .engine = m_core.Engine(),
                 .refresh = m_refresh,
                 .texts = m_core.Lingua,
                 .shared = m_pictures,
                 .folders = m_core.Folders,
                 .shortcuts = m_shortcuts,
                 .layout = m_layout,
                 .graphMenu = m_menuStrip->Menus(),
                 .graphHost = GraphServices(),
                 .settingsNotSaved = &m_core.SettingsNotSaved}),
      m_splash(std::make_unique<frmSplashScreen>(
          SplashServices{.state = m_core.State,
                         .currentLanguage = [this] { return m_core.Lingua.CurrentLanguage(); },
                         .links = m_links,
                         .modal = m_modal,
                         .messages = m_messages,
                         .picQrCodeIta = QrCodePicture(ProductInfo::PaginaWebIta()),
                         .picQrCodeEng = QrCodePicture(ProductInfo::PaginaWebEng())})),
      m_update({.state = m_core.State,
                .texts = m_core.Lingua,
                .messages = m_messages,
                .splash = *m_splash,
                .launcher = m_launcher,
                .progress = m_progressBox,
                .endProgram = setup.endAtOnce ? setup.endAtOnce : [] { std::_Exit(0); }},
               {.Major = TARVO_VERSION_MAJOR, .Minor = TARVO_VERSION_MINOR, .Revision = TARVO_VERSION_PATCH},
               ProductInfo::UpdatePublicKey(), setup.online),
      m_news(
          m_core.State, [this] { return m_core.Lingua.CurrentLanguage(); }, m_core.Folders.Table, m_opener,
          setup.newsAddress.isEmpty() ? ProductInfo::NewsAddress() : setup.newsAddress, setup.online),
      m_reportUpload({.pointer = m_pointer,
                      .progress = m_progressBox,
                      .uploadSettings =
                          [folder = setup.programFolder] {
                              return ReadUploadSettings(QDir(folder).filePath(ProductInfo::UploadSettingsFile()));
                          },
                      .now = {}},
                     ProductInfo::ProductName(), TARVO_VERSION_MAJOR, setup.online),
      m_onlineStartup({.state = m_core.State,
                       .folders = m_core.Folders,
                       .settings = m_core.Settings,
                       .placement = m_core.Placement,
                       .specialFolders = setup.specialFolders},
                      m_update, m_news, setup.updateAddress),
      m_languageFollowers(FilterWindowOf(m_filterWindows), m_results, m_keyboard)
{
    // Every window and dialog, and the report's header, take the application's icon.
    QApplication::setWindowIcon(ProgramIcon());

    // The windows and the commands, each built once from what exists before it.
    m_mainWindow = std::make_unique<mdiMainForm>(MainWindowServices{.state = m_core.State,
                                                                    .language = m_core.Lingua,
                                                                    .folders = m_core.Folders,
                                                                    .settings = m_core.Settings,
                                                                    .placement = m_core.Placement,
                                                                    .help = m_help,
                                                                    .engine = m_core.Engine(),
                                                                    .refresh = m_refresh,
                                                                    .messages = m_messages,
                                                                    .pointer = m_pointer},
                                                 std::move(windowSetup),
                                                 MainWindowCollaborators{.splash = m_splash.get(),
                                                                         .online = &m_onlineStartup,
                                                                         .migration = &m_onlineStartup,
                                                                         .menu = m_menuStrip,
                                                                         .results = &m_results,
                                                                         .layout = &m_layout,
                                                                         .project = &m_projectCommands,
                                                                         .followers = &m_languageFollowers,
                                                                         .shortcuts = &m_shortcuts});
    m_mainWindow->setMenuWidget(m_menuStrip);
    m_driverEditors = std::make_unique<LoudspeakerEditorFactory>(
        LoudspeakerEditorServices{.state = m_core.State,
                                  .engine = m_core.Engine(),
                                  .texts = m_core.Lingua,
                                  .pictures = m_pictures,
                                  .filterWindow = FilterWindowOf(m_filterWindows),
                                  .placement = m_core.Placement.PosizioneFinestraAltoparlante},
        m_mainWindow.get());
    m_filterWindows = std::make_unique<FilterWindowSet>(m_core.State, m_core.Engine(), m_refresh, m_core.Lingua,
                                                        m_pictures, m_shortcuts, m_layout, m_clipboard,
                                                        *m_driverEditors, m_mainWindow->mdiArea());
    m_projectWindows = std::make_unique<ProjectWindowsOnScreen>(m_core.Engine(), *m_filterWindows, m_results);
    m_dialogs = std::make_unique<ProgramDialogs>(ProgramDialogServices{
        .project = m_projectCommands,
        .print = {.state = m_core.State,
                  .texts = m_core.Lingua,
                  .shared = m_pictures,
                  .printers = m_printers,
                  .pointer = m_pointer,
                  .messages = m_messages,
                  .sources =
                      [this] {
                          return ProgramReportSources(m_core.Engine(), m_core.Lingua, m_pictures, m_results,
                                                      *m_filterWindows);
                      }},
        .drivers = {.engine = m_core.Engine(), .windows = *m_filterWindows, .pictures = m_pictures},
        .crossover = {.engine = m_core.Engine(),
                      .refresh = m_refresh,
                      .windows = *m_filterWindows,
                      .pictures = m_pictures,
                      .driverEditors = *m_driverEditors,
                      .menu = *m_menuStrip,
                      .balloon = m_balloon},
        .geometry = {.engine = m_core.Engine(),
                     .windows = *m_filterWindows,
                     .pictures = m_pictures,
                     .messages = m_messages,
                     .pointer = m_pointer},
        .compensation = {.engine = m_core.Engine(), .windows = *m_filterWindows, .pictures = m_pictures},
        .modal = m_modal,
        .owner = m_mainWindow.get(),
        .preferences = [this] { PreferencesCommand(); },
        .layOutWindows
        = [this] { m_layout.DisponiFinestre(LayoutToApply(m_core.State.Environment(EnvLayout).ToInteger()), true); }});
    m_wizard = std::make_unique<NewProjectWizard>(NewProjectWizardServices{.engine = m_core.Engine(),
                                                                           .refresh = m_refresh,
                                                                           .texts = m_core.Lingua,
                                                                           .messages = m_messages,
                                                                           .files = m_projectCommands,
                                                                           .dialogs = *m_dialogs,
                                                                           .menu = *m_menuStrip,
                                                                           .plate = *m_menuStrip,
                                                                           .results = &m_results});
    m_commands = std::make_unique<MenuCommands>(MenuCommandServices{.engine = m_core.Engine(),
                                                                    .language = m_core.Lingua,
                                                                    .help = m_help,
                                                                    .project = m_projectCommands,
                                                                    .dialogs = *m_dialogs,
                                                                    .wizard = *m_wizard,
                                                                    .results = m_results,
                                                                    .layout = m_layout,
                                                                    .splash = *m_splash,
                                                                    .menus = m_menuStrip->Menus(),
                                                                    .exit = [this] { m_mainWindow->close(); }});

    // The wires construction order cannot give: each part below was built before a part it works
    // with, and is told of that part now. Nothing reads them before this constructor returns.
    // The menu strip is built before the main window that holds it: the window's web pages, the
    // hover over its area, its language flag.
    m_menuStrip->SetWebPages(&m_mainWindow->PaginaWebIta, &m_mainWindow->PaginaWebEng);
    m_menuStrip->WatchHover(m_mainWindow->mdiArea()->viewport());
    QObject::connect(m_menuStrip, &MenuStripPanel::FlagClicked, m_mainWindow.get(), &mdiMainForm::picFlag_Click);
    // The platform adapters are built before the main window their boxes stand over; the progress
    // box takes the language texts with its owner.
    m_messages.SetOwner(m_mainWindow.get());
    m_fileChooser.SetOwner(m_mainWindow.get());
    m_progressBox.SetOwner(m_mainWindow.get());
    m_progressBox.SetTexts(&m_core.Lingua);
    // The core is built after the pointer and before the error-report upload; the engine's turn
    // of the event loop and the shortcuts' wait during it are the program's own.
    m_core.ErrorReports.SetSender([this](const ComputationError& error, const QString& routine, const QString& file) {
        m_reportUpload.InviaSegnalazione(error.Number, error.Description, error.Source, routine, file);
    });
    m_pointer.ReportBusyIn(m_core.State.BusyPointer);
    m_core.Engine().Yield = [this] { Yield(); };
    m_shortcuts.SetBusy([this] { return Yielding(); });
    m_opener.SetProgramState([this] {
        using State = DesktopDocumentOpener::ProgramState;
        return m_mainWindow->Unloaded() ? State::Ended : Yielding() ? State::Busy : State::Ready;
    });
    // The keyboard's owner is built before the main window whose area it keeps; its steps wait
    // for the program's work, as the shortcuts do.
    m_keyboard.SetMainWindow(*m_mainWindow);
    m_keyboard.KeepArea(*m_mainWindow->mdiArea());
    m_keyboard.SetBusy([this] { return Yielding(); });
    qApp->installEventFilter(&m_dialogMenuKeys);
    qApp->installEventFilter(&m_dialogPlacement);
    FocusMarkStyle::Install();
    qApp->installEventFilter(&m_plainTextPaste);
    // The engine starts without windows; the results window is built before the area that holds it.
    m_core.Engine().AttachFilterWindows(*m_filterWindows);
    m_results.SetArea(m_mainWindow->mdiArea());
    // Ctrl+Tab goes through the filter windows by way, then the results window and the separate
    // graphs (owned by the area).
    new SubWindowSteps(*m_mainWindow->mdiArea(), [this] {
        std::vector<QWidget*> order;
        for (int way = 0; way < static_cast<int>(FilterWindowSet::kWays); ++way)
            order.push_back(m_filterWindows->FinestraFiltro(way));
        SeparateGraphWindows& separate = m_results.SeparateWindows();
        order.insert(order.end(), {m_results.Holder(), separate.Impedance(), separate.Polar()});
        return order;
    });
    m_core.Engine().AttachResultsWindow(m_results);
    m_core.Engine().AttachUndoImage(m_results);
    // The layout and the project commands are built before the windows they arrange and fill.
    m_layout.Attach({.main = m_mainWindow.get(),
                     .area = m_mainWindow->mdiArea(),
                     .filters = m_filterWindows.get(),
                     .results = &m_results,
                     .screen =
                         [this] {
                             const QScreen* screen = m_mainWindow->screen();
                             const QSize size = screen ? screen->geometry().size() : QSize();
                             const TwipsScale twips;
                             return TwipsSize{twips.RoundToTwipsX(size.width()), twips.RoundToTwipsY(size.height())};
                         },
                     .separateChanged =
                         [this](bool separate) {
                             // A start in the separate-windows layout must be able to leave it.
                             if (separate)
                                 m_menuStrip->SetViewMenuEnabled(true);
                             m_menuStrip->Menus().mnuVisualizzaFinestre->setChecked(separate);
                         }});
    m_projectCommands.Attach({.files = m_core.Files,
                              .chooser = m_fileChooser,
                              .engine = m_core.Engine(),
                              .refresh = m_refresh,
                              .windows = *m_projectWindows,
                              .menu = *m_menuStrip,
                              .plate = *m_menuStrip,
                              .folders = m_core.Folders,
                              .pictures = m_pictures,
                              .modal = m_modal,
                              .owner = m_mainWindow.get(),
                              .choice = m_importChoice},
                             m_links);
    // The project commands and the shortcuts are built before the commands they run; the commands
    // open the menu bar's menus from their access keys, and the bar's keys go to the shortcuts.
    m_projectCommands.SetNewProjectCommand([this] { m_wizard->mnuFileNuovoProgetto_Click(); });
    m_commands->SetMenuBar(&m_menuStrip->CustomMenu1());
    m_shortcuts.SetTarget(m_commands.get());
    QObject::connect(
        &m_menuStrip->CustomMenu1(), &CustomMenu::KeyDown, m_commands.get(),
        [this](int key, Qt::KeyboardModifiers modifiers) { m_shortcuts.GestioneShortcut(key, modifiers); });
}

void Program::Yield()
{
    m_yieldLevels.push_back(QThread::currentThread()->loopLevel());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_yieldLevels.pop_back();
}

bool Program::Yielding() const
{
    // A dialog that opens inside the turn (an error box) runs a loop of its own, which takes input.
    return !m_yieldLevels.empty() && m_yieldLevels.back() == QThread::currentThread()->loopLevel();
}

void Program::PreferencesCommand()
{
    ShowPreferences({m_core.State, m_core.Lingua, m_pictures, *m_menuStrip}, m_modal, m_mainWindow.get());
}

// The filter windows go first, while the main window's area that holds them still stands.
Program::~Program() = default;
