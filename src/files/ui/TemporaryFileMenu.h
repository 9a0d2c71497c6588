#pragma once
#include <QObject>

class ProjectFileCommands;
class QMainWindow;

// Temporary, until the main window's own menu bar exists: a plain "File" menu on the main window
// with the project commands: open a whole file, import chosen sections of one, save under a
// chosen name, and the project properties.
class TemporaryFileMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryFileMenu(QMainWindow& window, ProjectFileCommands& commands);
};
