#include "shell/ProgramDialogs.h"

#include "files/ui/ProjectFileCommands.h"
#include "platform/ModalPresenter.h"

ProgramDialogs::ProgramDialogs(ProgramDialogServices services)
    : m_s(std::move(services)), m_print(m_s.print, m_s.owner), m_drivers(m_s.drivers, m_s.owner),
      m_compensation(m_s.compensation, m_s.owner)
{
}

void ProgramDialogs::ShowProperties()
{
    m_s.project.PropertiesCommand();
}

void ProgramDialogs::ShowPrint()
{
    m_print.mnuFileStampaProgetto();
}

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
    frmCalcoloCrossover2 dialog(m_s.crossover, m_s.owner);
    m_s.modal.RunModal(dialog);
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
