#include "shell/mdiMainForm.h"

#include "engine/AppState.h"
#include "files/FileIO.h"
#include "shell/MainWindowGeometry.h"
#include "shell/ProductInfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr const char* kCommandLineExtensions = ".qmt";
constexpr const char* kDocumentsWord = "Crossovers";
constexpr int kUpdateQuestionText = 159;
constexpr int kSaveProjectQuestionText = 160;

// A start-action setting that cannot be read as a truth value counts as set.
bool StartActionSet(const Variant& value)
{
    using Kind = Variant::Kind;
    switch (value.kind()) {
    case Kind::Empty:
        return false;
    case Kind::Boolean:
        return value.AsBoolean();
    case Kind::Text: {
        const QString text = value.AsText().trimmed();
        if (text.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare("False", Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double number = QLocale::c().toDouble(text, &ok);
        return !ok || number != 0;
    }
    case Kind::Null:
    case Kind::Date:
        return true;
    default:
        return value.ToDouble() != 0;
    }
}

QString SettingText(const Variant& value)
{
    return value.kind() == Variant::Kind::Text ? value.AsText() : value.ToText();
}

int Pixel(int32_t twips, double twipsPerPixel)
{
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

int32_t Twips(int pixels, double twipsPerPixel)
{
    return static_cast<int32_t>(std::nearbyint(pixels * twipsPerPixel));
}

} // namespace

mdiMainForm::mdiMainForm(AppState& state, MainWindowSetup setup, MainWindowCollaborators collaborators,
                         DocumentOpener& opener, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_setup(std::move(setup)), m_c(collaborators),
      m_mdiArea(new QMdiArea(this)),
      m_onFileError(m_setup.onFileError ? m_setup.onFileError
                                      : [this](const QString& e, const QString& p) { ShowFileError(e, p); }),
      m_language(m_setup.programFolder, m_setup.systemLanguageName, &state),
      m_folders(ProductInfo::ProductName(), m_setup.executablePath, m_setup.specialFolders, &state, m_onFileError),
      m_help(m_setup.programFolder, opener)
{
    setObjectName("mdiMainForm");
    setWindowTitle(ProductInfo::ProductName());
    setCentralWidget(m_mdiArea);
    m_mdiArea->setBackground(QColor(0x46, 0x46, 0x46));
    resize(1024, 700);
}

mdiMainForm::~mdiMainForm() = default;

void mdiMainForm::Trace(const QString& step) const
{
    if (m_setup.trace)
        m_setup.trace(step);
}

void mdiMainForm::Yield()
{
    QCoreApplication::processEvents();
}

void mdiMainForm::ShowFileError(const QString& errorText, const QString& path)
{
    QApplication::restoreOverrideCursor();
    m_hourglass = false;
    QString message = errorText;
    if (!path.isEmpty())
        message += "\nFile: " + path;
    QApplication::beep();
    QMessageBox::critical(this, windowTitle(), message);
}

void mdiMainForm::Form_Load()
{
    // One step after the other; a step that fails is abandoned and the next one runs.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"WebPages", [this] {
             PaginaWebIta = ProductInfo::PaginaWebIta();
             PaginaWebEng = ProductInfo::PaginaWebEng();
         }},
        {"AvvioInCorso", [this] {
             hide();
             m_state.AvvioInCorso = true;
         }},
        {"ViewMenuOff", [this] { m_c.menu->SetViewMenuEnabled(false); }},
        {"VersioneProgramma", [this] {
             m_state.VersioneProgramma =
                 FormatProgramVersion(TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR, TARVO_VERSION_PATCH);
         }},
        {"Folders", [this] {
             m_folders.CaricaPercorsi(kDocumentsWord);
             m_folders.SalvaPercorsi();
             m_environment = std::make_unique<EnvironmentFile>(m_state, m_folders.FileEnvironment(), m_onFileError);
             m_placement = std::make_unique<WindowPlacementFile>(m_folders.FileINI(), &m_state, m_onFileError);
         }},
        {"Languages", [this] { m_language.Initialize(); }},
        {"Settings", [this] {
             if (m_c.migration->ConvertePreferenze()) {
                 m_environment->ArrayFilled();
                 m_placement->RecordsFilled();
                 return;
             }
             m_environment->CaricaEnvironment();
             m_placement->CaricaINIFile(ScreenInTwips());
         }},
        {"StartLanguage", [this] {
             const QString envLanguage = SettingText(m_state.Environment(EnvLingua));
             if (envLanguage == QLatin1String("italiano.lng"))
                 ImpostaLingua(1);
             else if (envLanguage == QLatin1String("english.lng"))
                 ImpostaLingua(0);
             else if (m_language.SystemLanguage().toLower() == QLatin1String("italiano"))
                 ImpostaLingua(1);
             else
                 ImpostaLingua(0);
         }},
        {"CommandLine", [this] {
             m_state.ModalitaInformazioni = false;
             m_commandLine = ParseCommandLine(m_setup.arguments, kCommandLineExtensions);
         }},
        {"Splash", [this] {
             if (!m_commandLine.NoSplash)
                 m_c.splash->Show();
         }},
        {"UpdateCheck", [this] {
             m_c.online->Update(ProductInfo::UpdateAddress(), m_language.LanguageString(kUpdateQuestionText));
         }},
        {"SalvaEnvironment", [this] {
             QApplication::setOverrideCursor(Qt::WaitCursor);
             m_hourglass = true;
             m_environment->SalvaEnvironment();
         }},
        {"MenuBar", [this] {
             m_c.menu->InitializeMenuBar();
             m_c.menu->SetMenuBarBackGround(0);
             m_c.menu->SetHelpEnabled(m_help.HelpAvailable);
         }},
        {"PlateAndFlags", [this] { m_c.menu->PlaceNamePlateAndFlags(); }},
        {"InitMainWindow", [this] { InitMainWindow(); }},
        {"NuovoProgetto", [this] {
             m_c.project->NuovoProgetto();
             m_c.project->AggiornaMenu();
             m_c.project->DimensionaTrasferimento();
         }},
        {"StartDocument", [this] { OpenStartDocument(); }},
        {"StartupEnd", [this] {
             m_c.splash->RequestClose();
             m_state.AvvioInCorso = false;
             Yield();
         }},
        {"ShowWindows", [this] {
             if (m_state.ProgettoCorrente.Aperto) {
                 m_c.project->RicalcolaTutto(true);
                 m_c.project->AggiornaFinestre(true, true);
             }
             show();
         }},
        {"News", [this] {
             Yield();
             if (m_hourglass) {
                 QApplication::restoreOverrideCursor();
                 m_hourglass = false;
             }
             m_c.online->ShowNews();
         }},
    };
    for (const auto& [name, step] : steps) {
        Trace(QString::fromLatin1(name));
        try {
            step();
        } catch (const std::exception&) {
        }
    }
}

void mdiMainForm::ImpostaLingua(int k)
{
    m_language.SetLanguage(k == 0 ? QStringLiteral("english.lng") : QStringLiteral("italiano.lng"));
    m_state.Environment(EnvLingua) = Variant::Text(m_language.CurrentLanguage());
    m_c.menu->InizializzaCaptions();
    m_c.results->InizializzaCaptions();
    m_c.menu->InitializeMenuBar();
    m_help.SetHelpFile(m_language.CurrentLanguage());
}

void mdiMainForm::OpenStartDocument()
{
    if (FileExists(m_commandLine.StartFile, false)) {
        m_c.project->ApriProgetto(m_commandLine.StartFile);
        return;
    }
    while (m_c.splash->IsVisible()) {
        Yield();
        QThread::msleep(10);
    }
    if (StartActionSet(m_state.Environment(EnvWizardAvvio)))
        m_c.project->NewProjectCommand();
    else if (StartActionSet(m_state.Environment(EnvCaricaUltimo)))
        m_c.project->CaricaUltimoProgetto();
    else if (StartActionSet(m_state.Environment(EnvCaricaFile)))
        m_c.project->FileOpenCommand();
}

ScreenTwips mdiMainForm::ScreenInTwips() const
{
    if (m_setup.screen)
        return m_setup.screen();
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double tx = 1440.0 / s->logicalDotsPerInchX();
    const double ty = 1440.0 / s->logicalDotsPerInchY();
    return {s->geometry().width() * tx, s->geometry().height() * ty, tx, ty};
}

void mdiMainForm::InitMainWindow()
{
    setWindowTitle(MainWindowTitle(m_state.VersioneProgramma));
    if (!m_placement)
        return;
    const ScreenTwips screen = ScreenInTwips();
    PosizioneFinestra& p = m_placement->PosizioneFinestraPrincipale;
    const InitialGeometry g = FitInitialGeometry(p, screen);
    if (g.ApplyPlacement) {
        move(Pixel(p.Left, screen.TwipsPerPixelX), Pixel(p.Top, screen.TwipsPerPixelY));
        resize(Pixel(p.Width, screen.TwipsPerPixelX), Pixel(p.Height, screen.TwipsPerPixelY));
        if (g.WindowState == 0)
            Yield();
    }
    setWindowState(g.WindowState == 2   ? Qt::WindowMaximized
                   : g.WindowState == 1 ? Qt::WindowMinimized
                                        : Qt::WindowNoState);
}

void mdiMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !m_state.ProgettoCorrente.Aperto)
        return;
    m_c.project->DisponiFinestre(m_state.Environment(EnvLayout).ToInteger(), false);
    Yield();
}

void mdiMainForm::closeEvent(QCloseEvent* event)
{
    // The shut-down cannot be stopped.
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_mdiArea->closeAllSubWindows();
    m_c.results->Unload();
    Form_Unload();
}

void mdiMainForm::StorePlacement()
{
    if (!m_placement)
        return;
    const ScreenTwips screen = ScreenInTwips();
    PosizioneFinestra& p = m_placement->PosizioneFinestraPrincipale;
    p.Left = Twips(x(), screen.TwipsPerPixelX);
    p.Top = Twips(y(), screen.TwipsPerPixelY);
    p.Width = Twips(width(), screen.TwipsPerPixelX);
    p.Height = Twips(height(), screen.TwipsPerPixelY);
    p.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void mdiMainForm::Form_Unload()
{
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"SaveProject", [this] {
             if (!m_state.ProgettoCorrente.Aperto)
                 return;
             if (StartActionSet(m_state.Environment(EnvCaricaUltimo)))
                 m_c.project->SalvaUltimoProgetto();
             else if (m_state.ProgettoModificato && m_c.questions->AskYesNo(m_language.LanguageString(kSaveProjectQuestionText)))
                 m_c.project->SalvaCrossover();
         }},
        {"StorePlacement", [this] { StorePlacement(); }},
        {"SalvaINIFile", [this] {
             if (m_placement)
                 m_placement->SalvaINIFile();
         }},
        {"SalvaEnvironment", [this] {
             if (m_environment)
                 m_environment->SalvaEnvironment();
         }},
        {"End", [this] {
             if (m_setup.endProgram)
                 m_setup.endProgram();
         }},
    };
    for (const auto& [name, step] : steps) {
        Trace(QString::fromLatin1(name));
        try {
            step();
        } catch (const std::exception&) {
        }
    }
}
