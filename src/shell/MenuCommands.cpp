/*
 * Carries out the main window's commands, whether they come from a menu item or from the keyboard.
 * Items that have a key go through Run, as the keys do, so both ways reach the same code; the
 * others call their handlers directly. The work itself is done by the services passed in, while
 * the handlers here add what must happen around it, such as looking at AppState before and after a
 * dialog. Choices in the Graph submenus arrive as a submenu and an index, and are turned into an
 * operation and a graph.
 */
#include "shell/MenuCommands.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/GeometryChain.h"
#include "engine/Recompute.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/HelpFiles.h"
#include "shell/MainMenus.h"
#include "shell/MenuDialogs.h"
#include "shell/NewProjectWizard.h"
#include "shell/StartupCollaborators.h"
#include "shell/language/clsLanguageSupport.h"

#include <QAction>
#include <QMenu>

namespace {

// The operation of a Graph submenu on a graph: copy the picture, save it as an image file (the
// graph asks for the name), or its properties dialog.
template <class Graph>
void ApplyGraphOperation(Graph& graph, const MainMenus& menus, const QMenu* submenu)
{
    // The operation is told by comparing the submenu's pointer with the three that MainMenus
    // holds; any other pointer does nothing. A template serves here because the Bode and polar
    // graphs are reached as different types that offer the same three calls.
    QString name;
    if (submenu == menus.mnuGraficoCopiaIndex)
        graph.CopyImageToClipboard();
    else if (submenu == menus.mnuGraficoSalvaIndex)
        graph.SaveImage(name);
    else if (submenu == menus.mnuGraficoProprietàIndex)
        graph.ShowProperties();
}

} // namespace

MenuGraph GraphOfItem(int graphIndex, bool fineScale)
{
    switch (graphIndex) {
    case 0:
        return fineScale ? MenuGraph::FineResponse : MenuGraph::Response;
    case 1:
        return MenuGraph::Impedance;
    case 3:
        return MenuGraph::Polar;
    default:
        // Index 2 is not used by the menus and ends here like any unknown one; mnuGrafico_Click
        // takes None as nothing to do.
        return MenuGraph::None;
    }
}

MenuCommands::MenuCommands(MenuCommandServices services, QObject* parent) : QObject(parent), m_s(std::move(services))
{
    // Taken from m_s, since the services parameter has been moved from by now. The services held
    // by reference must outlive this object.
    MainMenus& m = m_s.menus;
    // Passing this as the context ends the connections with this object, so no handler runs on a
    // destroyed one.
    const auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
    on(m.mnuFileNuovoProgetto, [this] { Run(ShortcutCommand::NewProject); });
    on(m.mnuFileCaricaProgetto, [this] { Run(ShortcutCommand::Open); });
    on(m.mnuFileSalvaProgetto, [this] { Run(ShortcutCommand::Save); });
    on(m.mnuFileProprietà, [this] { Run(ShortcutCommand::Properties); });
    on(m.mnuFileStampaProgetto, [this] { Run(ShortcutCommand::Print); });
    on(m.mnuFilePreferenze, [this] { m_s.dialogs.ShowPreferences(); });
    on(m.mnuFileEsce, [this] { mnuFileEsce_Click(); });
    on(m.mnuVerificaAltoparlanti, [this] { Run(ShortcutCommand::DriversTable); });
    on(m.mnuVerificaCrossover, [this] { Run(ShortcutCommand::CrossoverDesign); });
    on(m.mnuVerificaSistema, [this] { Run(ShortcutCommand::ListeningGeometry); });
    on(m.mnuVerificaCompensazione, [this] { Run(ShortcutCommand::Compensation); });
    on(m.mnuVisualizzaFinestre, [this] { mnuVisualizzaFinestre_Click(); });
    on(m.mnuGraficoCancellaCurve, [this] { Run(ShortcutCommand::ClearCurves); });
    on(m.mnuAiuto, [this] { Run(ShortcutCommand::Help); });
    on(m.mnuAiutoInformazioni, [this] { mnuAiutoInformazioni_Click(); });
    connect(&m, &MainMenus::GraphItemChosen, this, &MenuCommands::mnuGrafico_Click);
}

void MenuCommands::GestioneShortcut(int key, Qt::KeyboardModifiers modifiers)
{
    const ShortcutKey code = ShortcutKeyOf(key, modifiers);
    // Until SetMenuBar has been given a bar, an access key opens nothing. Run is called in either
    // case, and None passes through it without effect.
    if (OpensMenu(code) && m_bar)
        m_bar->OpenMenu(code.KeyCode);
    Run(CommandOfKey(code));
}

bool MenuCommands::CommandKey(int key, Qt::KeyboardModifiers modifiers) const
{
    return IsCommandKey(ShortcutKeyOf(key, modifiers));
}

void MenuCommands::Run(ShortcutCommand command)
{
    switch (command) {
    case ShortcutCommand::None:
        break;
    case ShortcutCommand::NewProject:
        m_s.wizard.mnuFileNuovoProgetto_Click();
        break;
    case ShortcutCommand::Open:
        mnuFileCaricaProgetto_Click();
        break;
    case ShortcutCommand::Save:
        mnuFileSalvaProgetto_Click();
        break;
    case ShortcutCommand::Print:
        m_s.dialogs.ShowPrint();
        break;
    case ShortcutCommand::Help:
        mnuAiuto_Click();
        break;
    case ShortcutCommand::DriversTable:
        m_s.dialogs.ShowDriversTable();
        break;
    case ShortcutCommand::CrossoverDesign:
        mnuVerificaCrossover_Click();
        break;
    case ShortcutCommand::ListeningGeometry:
        mnuVerificaSistema_Click();
        break;
    case ShortcutCommand::Compensation:
        m_s.dialogs.ShowCompensation();
        break;
    case ShortcutCommand::Properties:
        m_s.dialogs.ShowProperties();
        break;
    case ShortcutCommand::ClearCurves:
        mnuGraficoCancellaCurve_Click();
        break;
    }
}

// The open command clears the modified flag only once a project was installed, so that a
// cancelled or failed open still leads to the question at exit.
void MenuCommands::mnuFileCaricaProgetto_Click() { m_s.project.FileOpenCommand(); }

// Likewise the save: only a written file clears the modified flag.
void MenuCommands::mnuFileSalvaProgetto_Click() { m_s.project.SalvaCrossover(); }

void MenuCommands::mnuFileEsce_Click()
{
    // Calling an empty std::function would throw, so a window without an exit function ignores the
    // command.
    if (m_s.exit)
        m_s.exit();
}

// A crossover designed while no project is open (nothing opened yet, or the wizard cancelled with
// no last project to go back to) becomes the open project, as at the end of the wizard.
void MenuCommands::mnuVerificaCrossover_Click()
{
    const AppState& state = m_s.engine.State;
    // Copied before the dialog runs, because the question is whether a project was open
    // beforehand. The state itself is a reference, so the two flags tested after the dialog have
    // the values it left. While a new project is still in progress, Complete is not called from
    // here.
    const bool open = state.ProgettoCorrente.Aperto != RecordFalse;
    m_s.dialogs.ShowCrossoverDesign();
    if (!open && !state.DialogCancelled && !state.NuovoProgettoInCorso)
        m_s.wizard.Complete();
}

void MenuCommands::mnuVerificaSistema_Click()
{
    AppState& state = m_s.engine.State;
    // Cleared first, so that a cancel left over from an earlier dialog is not taken for this
    // one's. The geometry is worked through again only when the dialog was not cancelled.
    state.DialogCancelled = false;
    m_s.dialogs.ShowListeningGeometry();
    if (!state.DialogCancelled)
        GeometryChain(m_s.engine);
}

void MenuCommands::mnuVisualizzaFinestre_Click()
{
    // The item's check mark was toggled by the click: checked asks for the separate windows.
    const bool separate = m_s.menus.mnuVisualizzaFinestre->isChecked();
    // Unchecking leads to ModoFiltriASinistra, whichever layout was in use before the separate
    // windows.
    m_s.layout.DisponiFinestre(separate ? ModoFinestreSeparate : ModoFiltriASinistra, false);
}

void MenuCommands::mnuGraficoCancellaCurve_Click() { AzzeraMemoriaGrafici(m_s.engine.Graphs); }

void MenuCommands::mnuGrafico_Click(QMenu* submenu, int graphIndex)
{
    // There may be no results window yet, and then there is no graph to work on.
    frmGrafici* window = m_s.results.Window();
    if (!window)
        return;
    // Read at the moment of the choice, so the one response item follows the scale in use.
    const bool fine = m_s.engine.State.ProgettoCorrente.Generale(GenScalaFine).ToBoolean();
    const MenuGraph which = GraphOfItem(graphIndex, fine);
    if (which == MenuGraph::None)
        return;
    // BodeGraph1 counts differently from the menu: 0 response, 1 impedance, 2 fine response. Menu
    // index 0 with the fine scale on becomes FineResponse and so BodeGraph1(2), while menu index 3
    // is the polar graph, which has its own accessor.
    if (which == MenuGraph::Polar)
        ApplyGraphOperation(window->pgrpVerticale(), m_s.menus, submenu);
    else
        ApplyGraphOperation(window->BodeGraph1(which == MenuGraph::Response        ? 0
                                                   : which == MenuGraph::Impedance ? 1
                                                                                   : 2),
                            m_s.menus, submenu);
}

void MenuCommands::mnuAiuto_Click() { m_s.help.OpenHelp(m_s.language.CurrentLanguage()); }

void MenuCommands::mnuAiutoInformazioni_Click()
{
    AppState& state = m_s.engine.State;
    // Both flags are raised before the splash window is shown as the about box.
    // DialogoModaleAperto is lowered as soon as ShowAbout returns; ModalitaInformazioni is not
    // reset here.
    state.DialogoModaleAperto = true;
    state.ModalitaInformazioni = true;
    m_s.splash.ShowAbout();
    state.DialogoModaleAperto = false;
}
