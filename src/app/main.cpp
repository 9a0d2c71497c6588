/*
 * Fills in the two setups, builds the program from them, connects failure reporting to its error
 * box, then starts the main window and runs the event loop.
 */
#include "app/GuardedApplication.h"
#include "app/Program.h"
#include "engine/RunStep.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Built first, since the paths and arguments below are asked of it, and destroyed last, after
    // the program.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Tarvo");
    QApplication::setOrganizationName("Velto");
    QApplication::setQuitOnLastWindowClosed(false); // the main window's shut-down ends the program

    ProgramSetup setup;
    setup.programFolder = QApplication::applicationDirPath();
    setup.executablePath = QApplication::applicationFilePath();

    MainWindowSetup windowSetup;
    windowSetup.arguments = QApplication::arguments().mid(1);
    windowSetup.endProgram = [] { QCoreApplication::quit(); };

    Program program(setup, windowSetup);
    app.SetFailureReport(
        [&program](const std::exception& e) { program.Core().ErrorReports.SegnalaErrore(ErrorFromException(e)); });
    program.Start();
    return app.exec();
}
