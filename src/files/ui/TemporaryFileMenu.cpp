/*
 * Builds a plain File menu on the main window whose entries call member functions of
 * ProjectFileCommands.
 */
#include "files/ui/TemporaryFileMenu.h"

#include "files/ui/ProjectFileCommands.h"

#include <QMainWindow>
#include <QMenuBar>

TemporaryFileMenu::TemporaryFileMenu(QMainWindow& window, ProjectFileCommands& commands) : QObject(&window)
{
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    // The action keeps commands by reference, so commands must outlive this menu object, which the
    // window owns as its parent.
    const auto add = [&](const char* text, void (ProjectFileCommands::*command)()) {
        connect(menu->addAction(QString::fromLatin1(text)), &QAction::triggered, this,
                [&commands, command] { (commands.*command)(); });
    };
    add("Open...", &ProjectFileCommands::OpenWholeFileCommand);
    add("Import...", &ProjectFileCommands::FileOpenCommand);
    add("Save as...", &ProjectFileCommands::SalvaCrossover);
    add("Project properties...", &ProjectFileCommands::PropertiesCommand);
}
