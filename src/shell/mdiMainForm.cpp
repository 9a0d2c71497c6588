#include "shell/mdiMainForm.h"

#include "base/ProductInfo.h"
#include "base/RoundEven.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/FilterResponse.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/RunStep.h"
#include "files/EnvironmentFile.h"
#include "files/MessageBoxService.h"
#include "files/PointerControl.h"
#include "files/UserFolders.h"
#include "graphs/common/TwipsScale.h"
#include "shell/HelpFiles.h"
#include "shell/MainWindowGeometry.h"
#include "shell/SaveElsewhereAtExit.h"
#include "shell/WindowsBackOnScreen.h"
#include "shell/language/clsLanguageSupport.h"
#include "widgets/ActiveWindowOutline.h"
#include "widgets/ResumePaints.h"
#include "widgets/ShortcutHandler.h"
#include "widgets/TextFit.h"
#include "widgets/WindowsRefresh.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QScreen>
#include <QWindow>

#include <exception>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDocumentsWord = "Crossovers";
constexpr int kUpdateQuestionText = 159;
constexpr int kSaveProjectQuestionText = 160;
constexpr int kDamagedSettingsText = 315;
constexpr int kDamagedSettingsNoCopyText = 318;
constexpr int kDamagedTableText = 319;
constexpr int kUnreadableSettingsText = 332;
constexpr int kNothingTakenSettingsText = 333;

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

} // namespace

mdiMainForm::mdiMainForm(MainWindowServices services, MainWindowSetup setup, MainWindowCollaborators collaborators,
                         QWidget* parent)
    : QMainWindow(parent),
      m_s(services),
      m_setup(std::move(setup)),
      m_c(collaborators),
      m_mdiArea(new QMdiArea(this))
{
    setObjectName("mdiMainForm");
    setWindowTitle(ProductInfo::ProductName());
    setCentralWidget(m_mdiArea);
    m_mdiArea->setBackground(QColor(0x46, 0x46, 0x46));
    // Layouts, dialogs and windows made anew leave the keyboard on a control (the program's
    // KeyboardOwner), and the window it works in shows which it is: the windows draw no active
    // look of their own.
    new ActiveWindowOutline(*m_mdiArea);
    new WindowsBackOnScreen(*this);
    resize(1024, 700);
}

mdiMainForm::~mdiMainForm() = default;

void mdiMainForm::Trace(const QString& step) const
{
    if (m_setup.trace)
        m_setup.trace(step);
}

void mdiMainForm::Yield() { QCoreApplication::processEvents(); }

void mdiMainForm::SetHourglass(bool on)
{
    if (on)
        m_s.pointer.SetWait();
    else if (m_hourglass)
        m_s.pointer.SetDefault();
    m_hourglass = on;
}

void mdiMainForm::Form_Load()
{
    // One step after the other; a step that fails is abandoned and the next one runs.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"WebPages",
         [this] {
             PaginaWebIta = ProductInfo::PaginaWebIta();
             PaginaWebEng = ProductInfo::PaginaWebEng();
         }},
        {"AvvioInCorso",
         [this] {
             hide();
             m_s.state.AvvioInCorso = true;
         }},
        {"ViewMenuOff", [this] { m_c.menu->SetViewMenuEnabled(false); }},
        {"VersioneProgramma",
         [this] {
             m_s.state.VersioneProgramma = FormatProgramVersion(TARVO_VERSION_MAJOR, TARVO_VERSION_MINOR,
                                                                TARVO_VERSION_PATCH);
         }},
        {"Folders",
         [this] {
             m_s.folders.CaricaPercorsi(kDocumentsWord);
             m_s.folders.SalvaPercorsi();
             m_s.settings.SetPath(m_s.folders.FileEnvironment());
             m_s.placement.SetPath(m_s.folders.FileINI());
         }},
        {"Languages", [this] { m_s.language.Initialize(); }},
        {"Settings",
         [this] {
             if (m_c.migration->ConvertePreferenze()) {
                 m_s.settings.ArrayFilled();
                 m_s.placement.RecordsFilled();
                 return;
             }
             m_s.settings.CaricaEnvironment();
             m_s.placement.CaricaINIFile(ScreenInTwips());
         }},
        {"StartLanguage",
         [this] {
             const QString envLanguage = SettingText(m_s.state.Environment(EnvLingua));
             if (envLanguage == QLatin1String("italiano.lng"))
                 picFlag_Click(1);
             else if (envLanguage == QLatin1String("english.lng"))
                 picFlag_Click(0);
             else if (m_s.language.SystemLanguage().toLower() == QLatin1String("italiano"))
                 picFlag_Click(1);
             else
                 picFlag_Click(0);
         }},
        {"DamagedSettings",
         [this] {
             const auto tell = [this](const QString& message) {
                 m_s.messages.Show(message, MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::Ok);
             };
             // The file and where the exit keeps what is in its place; the text says that settings
             // were kept only when some were read.
             const auto naming = [this](int text, const QString& path, const QString& copy) {
                 return m_s.language.LanguageString(text).arg(QDir::toNativeSeparators(path),
                                                              QDir::toNativeSeparators(copy));
             };
             if (m_s.folders.TableDamaged()) {
                 QString message = m_s.language.LanguageString(kDamagedTableText)
                                       .arg(QDir::toNativeSeparators(m_s.folders.FilePercorsi()));
                 if (!m_s.folders.TableError().isEmpty())
                     message += u'\n' + m_s.folders.TableError();
                 tell(message);
             }
             if (m_s.settings.Damaged()) {
                 const bool nothingTaken = m_s.settings.NothingTaken();
                 tell(m_s.settings.DamagedCopyKept()
                          ? m_s.language.LanguageString(nothingTaken ? kNothingTakenSettingsText : kDamagedSettingsText)
                                .arg(QDir::toNativeSeparators(m_s.settings.DamagedCopyPath()))
                          : naming(nothingTaken ? kUnreadableSettingsText : kDamagedSettingsNoCopyText,
                                   m_s.settings.Path(), m_s.settings.DamagedCopyPath()));
             }
             if (m_s.placement.Damaged())
                 tell(naming(kUnreadableSettingsText, m_s.placement.Path(), m_s.placement.DamagedCopyPath()));
         }},
        {"CommandLine",
         [this] {
             m_s.state.ModalitaInformazioni = false;
             m_commandLine = ParseCommandLine(m_setup.arguments);
         }},
        {"Splash",
         [this] {
             if (!m_commandLine.NoSplash)
                 m_c.splash->Show();
         }},
        {"UpdateCheck",
         [this] {
             m_c.online->Update(ProductInfo::UpdateAddress(), m_s.language.LanguageString(kUpdateQuestionText));
         }},
        {"SalvaEnvironment",
         [this] {
             SetHourglass(true);
             m_s.settings.SalvaEnvironment();
         }},
        {"MenuBar",
         [this] {
             m_c.menu->InitializeMenuBar();
             m_c.menu->SetMenuBarBackGround(0);
             m_c.menu->SetHelpEnabled(m_s.help.HelpAvailable);
         }},
        {"PlateAndFlags", [this] { m_c.menu->PlaceNamePlateAndFlags(); }},
        {"InitMainWindow", [this] { InitMainWindow(); }},
        {"NuovoProgetto",
         [this] {
             NuovoProgetto(m_s.engine);
             m_c.menu->AggiornaMenu();
             DimensionaTrasferimento(m_s.state, m_s.engine.Graphs.Response);
         }},
        {"StartDocument", [this] { OpenStartDocument(); }},
        {"StartupEnd",
         [this] {
             m_c.splash->RequestClose();
             m_s.state.AvvioInCorso = false;
             Yield();
         }},
        {"Recompute",
         [this] {
             if (m_s.state.ProgettoCorrente.Aperto) {
                 RicalcolaTutto(m_s.engine, true);
                 m_s.refresh.AggiornaFinestre(true, true);
             }
         }},
        // A step of its own: whatever failed before it, a start ends with the window shown.
        {"ShowWindows",
         [this] {
             // The keyboard owner gives the window the window system's keys as it shows.
             show();
             // The window manager frames the window after this, in the events to come.
             if (m_centreFrameWhenShown && windowHandle())
                 windowHandle()->installEventFilter(this);
         }},
        {"News",
         [this] {
             Yield();
             SetHourglass(false);
             m_c.online->ShowNews();
         }},
    };
    for (const auto& [name, step] : steps)
        RunStep(name, step);
}

void mdiMainForm::RunStep(const char* name, const std::function<void()>& step)
{
    Trace(QString::fromLatin1(name));
    try {
        step();
    } catch (const std::exception& e) {
        // The failure is told, with the step as its routine, and the next step runs: whatever
        // failed, a start ends with the window shown and a shut-down with the settings saved.
        m_s.state.RoutineCorrente = QString::fromLatin1(name);
        m_s.engine.Reporter.SegnalaErrore(ErrorFromException(e));
    }
}

void mdiMainForm::picFlag_Click(int k)
{
    m_c.menu->SetLanguageFlags(k);
    ImpostaLingua(k);
}

void mdiMainForm::ImpostaLingua(int k)
{
    m_s.language.SetLanguage(k == 0 ? QStringLiteral("english.lng") : QStringLiteral("italiano.lng"));
    m_qtTexts.Use(k == 0 ? QStringLiteral("en") : QStringLiteral("it"));
    m_s.state.Environment(EnvLingua) = Variant::Text(m_s.language.CurrentLanguage());
    m_c.menu->InizializzaCaptions();
    m_c.results->InizializzaCaptions();
    m_c.menu->InitializeMenuBar();
    m_s.help.SetHelpFile(m_s.language.CurrentLanguage());
    if (m_s.state.ProgettoCorrente.Aperto && m_c.followers)
        m_c.followers->FollowLanguage();
    FitAllWindows(); // the new texts may be longer or shorter than the last
}

void mdiMainForm::OpenStartDocument()
{
    // A file named on the command line is opened, or the user is told why not.
    if (!m_commandLine.StartFile.isEmpty()) {
        if (m_c.project->ApriProgetto(m_commandLine.StartFile))
            return;
        // The file has had its message; the start goes on as without one.
        m_s.state.DialogCancelled = false;
    }
    m_c.splash->WaitUntilClosed();
    if (StartActionSet(m_s.state.Environment(EnvWizardAvvio)))
        m_c.project->NewProjectCommand();
    else if (StartActionSet(m_s.state.Environment(EnvCaricaUltimo)))
        m_c.project->CaricaUltimoProgetto();
    else if (StartActionSet(m_s.state.Environment(EnvCaricaFile)))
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
    setWindowTitle(MainWindowTitle(m_s.state.VersioneProgramma));
    if (m_s.placement.Path().isEmpty()) // the per-user folders could not be resolved
        return;
    const ScreenTwips screen = ScreenInTwips();
    const TwipsScale twips{screen.TwipsPerPixelX, screen.TwipsPerPixelY};
    PosizioneFinestra& p = m_s.placement.PosizioneFinestraPrincipale;
    InitialGeometry g = FitInitialGeometry(p, screen);
    const QRect saved(twips.RoundToPixelsX(p.Left), twips.RoundToPixelsY(p.Top), twips.RoundToPixelsX(p.Width),
                      twips.RoundToPixelsY(p.Height));
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    if (!PlacementVisible(saved, areas)) {
        // Saved on a screen that is gone: it would open, and be saved again, out of sight.
        p = PosizioneFinestra{};
        FitPlacementToScreen(p, screen);
        g = FitInitialGeometry(p, screen);
    }
    // A window placed in the screen's centre is centred by its inside; the window manager's frame,
    // known once the window shows, then reaches beyond the screen by its title bar. (A screen told
    // from outside is not the one the window stands on.)
    m_centreFrameWhenShown = !m_setup.screen && g.ApplyPlacement && g.WindowState == 0
        && p.Left == RoundEven((screen.Width - p.Width) / 2.0) && p.Top == RoundEven((screen.Height - p.Height) / 2.0);
    if (g.ApplyPlacement) {
        move(twips.RoundToPixelsX(p.Left), twips.RoundToPixelsY(p.Top));
        resize(twips.RoundToPixelsX(p.Width), twips.RoundToPixelsY(p.Height));
        if (g.WindowState == 0)
            Yield();
    }
    setWindowState(g.WindowState == 2       ? Qt::WindowMaximized
                       : g.WindowState == 1 ? Qt::WindowMinimized
                                            : Qt::WindowNoState);
}

void mdiMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized() || !m_s.state.ProgettoCorrente.Aperto)
        return;
    if (!event->spontaneous()) {
        // Sized by the program itself: laid out at once, as its next step expects.
        LayOutAfterResize();
        return;
    }
    if (m_layoutAfterResize)
        return;
    // A drag of the window's edge arrives as several sizes at a time, each in an event of its own
    // from the window system: the windows are laid out once, at the last of them, when the window
    // system has handed them all over. Until then the window paints nothing: the parts a size
    // uncovers would only show the windows where the last size had them.
    m_layoutAfterResize = true;
    if (!m_paintsHeldForLayout && updatesEnabled()) {
        setUpdatesEnabled(false);
        m_paintsHeldForLayout = true;
    }
    QMetaObject::invokeMethod(this, &mdiMainForm::LayOutAfterResize, Qt::QueuedConnection);
}

void mdiMainForm::LayOutAfterResize()
{
    m_layoutAfterResize = false;
    // The layout lets the event loop turn, so the next sizes of a drag may arrive while it runs and
    // ask for a layout of their own: the layout takes them over, and the hold ends once, after the
    // outermost layout, when no size waits any more.
    const bool outermost = !m_layingOutAfterResize;
    m_layingOutAfterResize = true;
    if (!isMinimized() && m_s.state.ProgettoCorrente.Aperto)
        m_c.layout->DisponiFinestre(m_s.state.Environment(EnvLayout).ToInteger(), false);
    if (!outermost)
        return;
    m_layingOutAfterResize = false;
    if (m_layoutAfterResize)
        return; // the layout asked for last ends the hold
    if (m_paintsHeldForLayout)
        ResumePaints(*this);
    m_paintsHeldForLayout = false;
    Yield();
}

bool mdiMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is known once the window manager has taken the window, which may be after the
    // window first shows: each change of the window's place until then asks again.
    QWindow* window = windowHandle();
    const QEvent::Type type = event->type();
    if (m_centreFrameWhenShown && watched == window
        && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && window->isExposed()) {
        const QMargins frame = window->frameMargins();
        if (!frame.isNull()) {
            m_centreFrameWhenShown = false;
            window->removeEventFilter(this);
            if (windowState() == Qt::WindowNoState && screen()) {
                const FramePlacement place = CentreFrame(size(), frame, screen()->availableGeometry());
                move(place.FrameTopLeft);
                resize(place.Inside);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiMainForm::keyPressEvent(QKeyEvent* event)
{
    // Nothing in the window holds the keyboard (at start with no project open, or once the
    // control that held it is gone): the window itself passes the key to the program's
    // shortcuts. A key of a control arrives here only when it travels up unused, and then the
    // control's own window or the menu bar has passed it on already.
    if (m_c.shortcuts && !focusWidget())
        m_c.shortcuts->GestioneShortcut(event->key(), event->modifiers());
    QMainWindow::keyPressEvent(event);
}

void mdiMainForm::closeEvent(QCloseEvent* event)
{
    // The shut-down cannot be stopped.
    event->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The keyboard leaves the control that holds it before any window closes: a window confirms
    // what was typed into it as it loses the keyboard, so the shut-down finds it in the project.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    m_mdiArea->closeAllSubWindows();
    m_c.results->Unload();
    Form_Unload();
}

void mdiMainForm::StorePlacement()
{
    const ScreenTwips screen = ScreenInTwips();
    const TwipsScale twips{screen.TwipsPerPixelX, screen.TwipsPerPixelY};
    PosizioneFinestra& p = m_s.placement.PosizioneFinestraPrincipale;
    p.Left = twips.RoundToTwipsX(x());
    p.Top = twips.RoundToTwipsY(y());
    p.Width = twips.RoundToTwipsX(width());
    p.Height = twips.RoundToTwipsY(height());
    p.WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void mdiMainForm::Form_Unload()
{
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"SaveProject",
         [this] {
             if (!m_s.state.ProgettoCorrente.Aperto)
                 return;
             SaveOutcome outcome = SaveOutcome::Declined;
             if (StartActionSet(m_s.state.Environment(EnvCaricaUltimo)))
                 outcome = m_c.project->SalvaUltimoProgetto();
             else if (m_s.state.ProgettoModificato
                      && m_s.messages.AskYesNo(m_s.language.LanguageString(kSaveProjectQuestionText)))
                 outcome = m_c.project->SalvaCrossover();
             // A failed save loses the work only when the project holds changes that no file has.
             if (outcome == SaveOutcome::Failed && m_s.state.ProgettoModificato)
                 SaveElsewhereAtExit(*m_c.project, m_s.messages, m_s.language);
         }},
        {"StorePlacement", [this] { StorePlacement(); }},
        {"SalvaINIFile",
         [this] {
             if (!m_s.placement.Path().isEmpty())
                 m_s.placement.SalvaINIFile();
         }},
        {"SalvaEnvironment",
         [this] {
             if (!m_s.settings.Path().isEmpty())
                 m_s.settings.SalvaEnvironment();
         }},
        {"End",
         [this] {
             if (m_setup.endProgram)
                 m_setup.endProgram();
         }},
    };
    for (const auto& [name, step] : steps)
        RunStep(name, step);
}
