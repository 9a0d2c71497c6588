#pragma once
#include "report/frmStampa.h"

class QWidget;

// Opens the print dialog: the File menu's print command and Ctrl+P. Each opening is a new dialog,
// shown modally over the owner, gone when the call returns.
class PrintDialogFactory
{
public:
    PrintDialogFactory(PrintDialogServices services, QWidget* owner);

    void mnuFileStampaProgetto();

private:
    PrintDialogServices m_services;
    QWidget* m_owner;
};
