/*
 * Runs the project commands by passing the attached services to the free open and save functions
 * and the properties dialog, and clears the modified flag according to their results. Attach must
 * come first: until then m_s is empty and the commands that use it return false, Declined or
 * nothing. The new-project command depends instead on its own callback. WriteLastProject reduces
 * the save outcome to a bool, so a declined save and a failed one look alike.
 */
#include "files/ui/ProjectFileCommands.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/LastProjectFile.h"
#include "files/ui/SalvaCrossover.h"
#include "files/ui/frmProprieta.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "platform/ModalPresenter.h"

void ProjectFileCommands::Attach(ProjectFlowServices services, LinkOpener& links)
{
    // The services hold references, so the struct cannot be assigned; emplace rebuilds it in
    // place.
    m_s.emplace(services);
    m_links = &links;
}

bool ProjectFileCommands::ApriProgetto(const QString& file) { return m_s && OpenNamedProject(*m_s, file); }

void ProjectFileCommands::NewProjectCommand()
{
    if (m_newProject)
        m_newProject();
}

void ProjectFileCommands::CaricaUltimoProgetto()
{
    if (m_s)
        ::CaricaUltimoProgetto(*m_s);
}

void ProjectFileCommands::FileOpenCommand()
{
    if (!m_s)
        return;
    AppState& state = m_s->files.state;
    state.NuovoProgettoInCorso = false;
    QString path;
    if (::ApriProgetto(*m_s, path, false))
        state.ProgettoModificato = false;
    // This and the autoscale below run after a cancelled or failed open as well.
    state.StoriaFineAzzerata = false;
    m_s->engine.Graphs.FineResponse.ForceAutoscale();
}

SaveOutcome ProjectFileCommands::SalvaUltimoProgetto()
{
    return m_s ? ::SalvaUltimoProgetto(*m_s) : SaveOutcome::Declined;
}

bool ProjectFileCommands::WriteLastProject() { return SalvaUltimoProgetto() == SaveOutcome::Written; }

void ProjectFileCommands::Reinstate(const ProjectSnapshot& snapshot)
{
    if (m_s)
        ReinstateProject(*m_s, snapshot);
}

SaveOutcome ProjectFileCommands::SalvaCrossover()
{
    if (!m_s)
        return SaveOutcome::Declined;
    QString path = ProposedSaveName(*m_s);
    const SaveOutcome outcome = ::SalvaCrossover(*m_s, path);
    if (outcome == SaveOutcome::Written)
        m_s->files.state.ProgettoModificato = false;
    return outcome;
}

void ProjectFileCommands::PropertiesCommand()
{
    if (!m_s)
        return;
    // m_links is set here because Attach stores it together with m_s.
    frmProprietà dialog({m_s->files.state, m_s->engine, m_s->files.language, m_s->pictures, m_s->plate, *m_links},
                        m_s->owner);
    m_s->modal.RunModal(dialog);
}
