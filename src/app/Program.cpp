#include "app/Program.h"

#include "editors/crossover/frmFiltro.h"
#include "graphs/common/TwipsScale.h"
#include "online/UploadSettings.h"
#include "report/ProgramReportSources.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "widgets/ProductInfo.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QrCodePicture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QScreen>
#include <QThread>

#include <cstdlib>
#include <utility>

Program::Program(const ProgramSetup& setup, MainWindowSetup windowSetup)
    : m_core(setup, m_messages, m_pointer), m_help(setup.programFolder, m_opener, m_messages, m_core.Lingua),
      m_menuStrip(new MenuStripPanel({m_core.State, m_core.Lingua, m_printers, m_opener, m_modal})),
      m_layout(m_core.State, m_core.Lingua, [this] { Yield(); }),
      m_results({m_core.State, m_core.Engine(), m_core.Lingua, m_pictures, m_core.Folders, m_shortcuts, m_layout,
                 m_menuStrip->Menus(), GraphServices()}),
      m_splash(std::make_unique<frmSplashScreen>(SplashServices{
          m_core.State, [this] { return m_core.Lingua.CurrentLanguage(); }, m_opener, m_modal, m_messages,
          QrCodePicture(ProductInfo::PaginaWebIta()), QrCodePicture(ProductInfo::PaginaWebEng())})),
      m_update({m_core.State, m_core.Lingua, m_messages, *m_splash, m_launcher, m_progressBox,
                setup.endAtOnce ? setup.endAtOnce : [] { std::_Exit(0); }},
               {TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR, TARVO_VERSION_PATCH}, ProductInfo::UpdatePublicKey(),
               setup.online),
      m_news(m_core.State, [this] { return m_core.Lingua.CurrentLanguage(); }, m_core.Folders.Table, m_opener,
             setup.newsAddress.isEmpty() ? ProductInfo::NewsAddress() : setup.newsAddress, setup.online),
      m_reportUpload({m_pointer, m_progressBox,
                      [folder = setup.programFolder] {
                          return ReadUploadSettings(QDir(folder).filePath(ProductInfo::UploadSettingsFile()));
                      },
                      {}},
                     ProductInfo::ProductName(), TARVO_VERSION_MAJOR, setup.online),
      m_onlineStartup({m_core.State, m_core.Folders, m_core.Settings, m_core.Placement, setup.specialFolders},
                      m_update, m_news, setup.updateAddress),
      m_languageFollowers([this](int way) { return m_filterWindows ? m_filterWindows->FinestraFiltro(way) : nullptr; },
                          m_results)
{
    // Every window and dialog, and the report's header, take the application's icon.
    QApplication::setWindowIcon(ProgramIcon());
    const MainWindowServices services{m_core.State,     m_core.Lingua,    m_core.Folders,
                                      m_core.Settings,  m_core.Placement, m_help,
                                      m_core.Engine(),  m_messages,       m_pointer};
    const MainWindowCollaborators collaborators{m_splash.get(), &m_onlineStartup, &m_onlineStartup, m_menuStrip,
                                                &m_results,     &m_layout,        &m_projectCommands,
                                                &m_languageFollowers, &m_shortcuts};
    m_mainWindow = std::make_unique<mdiMainForm>(services, std::move(windowSetup), collaborators);
    m_mainWindow->setMenuWidget(m_menuStrip);
    m_menuStrip->SetWebPages(&m_mainWindow->PaginaWebIta, &m_mainWindow->PaginaWebEng);
    m_menuStrip->WatchHover(m_mainWindow->mdiArea()->viewport());
    QObject::connect(m_menuStrip, &MenuStripPanel::FlagClicked, m_mainWindow.get(), &mdiMainForm::picFlag_Click);
    m_messages.SetOwner(m_mainWindow.get());
    m_fileChooser.SetOwner(m_mainWindow.get());
    m_progressBox.SetOwner(m_mainWindow.get());
    m_progressBox.SetTexts(&m_core.Lingua);
    m_core.ErrorReports.SetSender([this](const ComputationError& error, const QString& routine, const QString& file) {
        m_reportUpload.InviaSegnalazione(error.Number, error.Description, error.Source, routine, file);
    });
    m_pointer.ReportBusyIn(m_core.State.BusyPointer);
    m_core.Engine().Yield = [this] { Yield(); };
    m_shortcuts.SetBusy([this] { return Yielding(); });

    const LoudspeakerEditorServices driverEditor{
        m_core.State, m_core.Engine(), m_core.Lingua, m_pictures,
        [this](int way) { return m_filterWindows ? m_filterWindows->FinestraFiltro(way) : nullptr; },
        m_core.Placement.PosizioneFinestraAltoparlante};
    m_driverEditors = std::make_unique<LoudspeakerEditorFactory>(driverEditor, m_mainWindow.get());

    m_filterWindows = std::make_unique<FilterWindowSet>(m_core.State, m_core.Engine(), m_core.Lingua, m_pictures,
                                                        m_shortcuts, m_layout, m_results, m_clipboard,
                                                        *m_driverEditors, m_mainWindow->mdiArea());
    m_core.Engine().AttachFilterWindows(*m_filterWindows);
    m_results.SetArea(m_mainWindow->mdiArea());
    m_core.Engine().AttachResultsWindow(m_results);
    m_layout.Attach({m_mainWindow.get(), m_mainWindow->mdiArea(), m_filterWindows.get(), &m_results, [this] {
                         const QScreen* screen = m_mainWindow->screen();
                         const QSize size = screen ? screen->geometry().size() : QSize();
                         const TwipsScale twips;
                         return TwipsSize{twips.RoundToTwipsX(size.width()), twips.RoundToTwipsY(size.height())};
                     },
                     [this](bool separate) {
                         // A start in the separate-windows layout must be able to leave it.
                         if (separate)
                             m_menuStrip->SetViewMenuEnabled(true);
                         m_menuStrip->Menus().mnuVisualizzaFinestre->setChecked(separate);
                     }});
    m_projectCommands.Attach({m_core.Files, m_fileChooser, m_core.Engine(), *m_filterWindows, m_results, *m_menuStrip,
                              *m_menuStrip, m_core.Folders, m_pictures, m_modal, m_mainWindow.get(), m_importChoice},
                             m_opener);

    m_dialogs = std::make_unique<ProgramDialogs>(ProgramDialogServices{
        m_projectCommands,
        {m_core.State, m_core.Lingua, m_pictures, m_printers, m_pointer, m_messages,
         [this] {
             return ProgramReportSources(m_core.Engine(), m_core.Lingua, m_pictures, m_results, *m_filterWindows);
         }},
        {m_core.Engine(), *m_filterWindows, m_pictures},
        {m_core.Engine(), *m_filterWindows, m_pictures, *m_driverEditors, *m_menuStrip, m_balloon},
        {m_core.Engine(), *m_filterWindows, m_pictures, m_messages, m_pointer},
        {m_core.Engine(), *m_filterWindows, m_pictures},
        m_modal,
        m_mainWindow.get(),
        [this] { PreferencesCommand(); },
        [this] { m_layout.DisponiFinestre(LayoutToApply(m_core.State.Environment(EnvLayout).ToInteger()), true); }});
    m_wizard = std::make_unique<NewProjectWizard>(NewProjectWizardServices{
        m_core.Engine(), m_core.Lingua, m_messages, m_projectCommands, *m_dialogs, *m_menuStrip, *m_menuStrip,
        &m_results});
    m_projectCommands.SetNewProjectCommand([this] { m_wizard->mnuFileNuovoProgetto_Click(); });
    m_commands = std::make_unique<MenuCommands>(MenuCommandServices{
        m_core.Engine(), m_core.Lingua, m_help, m_projectCommands, *m_dialogs, *m_wizard, m_results, m_layout,
        *m_splash, m_menuStrip->Menus(), [this] { m_mainWindow->close(); }});
    m_commands->SetMenuBar(&m_menuStrip->CustomMenu1());
    m_shortcuts.SetTarget(m_commands.get());
    QObject::connect(&m_menuStrip->CustomMenu1(), &CustomMenu::KeyDown, m_commands.get(),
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
