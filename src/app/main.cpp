#include "app/Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    program.Start();
    return app.exec();
}
