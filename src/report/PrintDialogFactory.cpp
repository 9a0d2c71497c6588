/*
 * Keeps the services and owner, and runs a new modal print dialog with them on each call.
 */
#include "report/PrintDialogFactory.h"

PrintDialogFactory::PrintDialogFactory(PrintDialogServices services, QWidget* owner)
    : m_services(std::move(services)),
      m_owner(owner)
{}

void PrintDialogFactory::mnuFileStampaProgetto()
{
    frmStampa dialog(m_services, m_owner);
    dialog.exec();
}
