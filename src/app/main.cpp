#include "engine/AppState.h"
#include "platform/DocumentOpener.h"
#include "platform/MessageBoxQuestion.h"
#include "shell/PlaceholderCollaborators.h"
#include "shell/mdiMainForm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvo");
    QApplication::setOrganizationName("Velto");
    QApplication::setQuitOnLastWindowClosed(false); // the main window's shut-down ends the program

    AppState state;
    PlaceholderCollaborators notYetBuilt;
    MessageBoxQuestion questions;
    DesktopDocumentOpener opener;

    MainWindowSetup setup;
    setup.programFolder = QApplication::applicationDirPath();
    setup.executablePath = QApplication::applicationFilePath();
    setup.arguments = QApplication::arguments().mid(1);
    setup.endProgram = [] { QCoreApplication::quit(); };

    mdiMainForm window(state, setup, notYetBuilt.All(&questions), opener);
    window.Form_Load();
    return app.exec();
}
