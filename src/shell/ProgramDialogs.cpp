#include "shell/ProgramDialogs.h"

#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "files/ui/ProjectFileCommands.h"
#include "platform/ModalPresenter.h"

ProgramDialogs::ProgramDialogs(ProgramDialogServices services)
    : m_s(std::move(services)),
      m_print(m_s.print, m_s.owner),
      m_drivers(m_s.drivers, m_s.owner),
      m_compensation(m_s.compensation, m_s.owner)
{}

void ProgramDialogs::ShowProperties() { m_s.project.PropertiesCommand(); }

void ProgramDialogs::ShowPrint() { m_print.mnuFileStampaProgetto(); }

void ProgramDialogs::ShowPreferences()
{
    if (m_s.preferences)
        m_s.preferences();
}

void ProgramDialogs::ShowDriversTable()
{
    auto dialog = m_drivers.Create();
    m_s.modal.RunModal(*dialog);
}

void ProgramDialogs::ShowCrossoverDesign()
{
    {
        frmCalcoloCrossover2 dialog(m_s.crossover, m_s.owner);
        m_s.modal.RunModal(dialog);
    }
    // Its OK makes the filter windows anew and refreshes while the dialog still counts as open,
    // which keeps the layout from placing and showing the new windows: they are laid out once the
    // dialog has gone. The wizard lays them out at its own end.
    const AppState& state = m_s.crossover.engine.State;
    if (!state.DialogCancelled && !state.NuovoProgettoInCorso && m_s.layOutWindows)
        m_s.layOutWindows();
}

void ProgramDialogs::ShowListeningGeometry()
{
    frmSistema dialog(m_s.geometry, m_s.owner);
    m_s.modal.RunModal(dialog);
}

void ProgramDialogs::ShowCompensation()
{
    auto dialog = m_compensation.Create();
    m_s.modal.RunModal(*dialog);
}
