#pragma once
#include "report/PrintDialogFactory.h"

#include <QObject>

class QMainWindow;

// Temporary, until the main window's own menu bar exists: a plain "Report" menu on the main
// window whose one command, also on Ctrl+P, opens the print dialog.
class TemporaryReportMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryReportMenu(QMainWindow& window, PrintDialogServices services);

private:
    PrintDialogFactory m_factory;
};
