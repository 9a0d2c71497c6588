#pragma once
#include <QObject>

class DriverEditorFactory;
class QMainWindow;

// Temporary, until the main window's own menu bar exists: a plain "Drivers" menu on the main
// window whose commands open the driver editor of each way.
class TemporaryDriverMenu : public QObject
{
    Q_OBJECT
public:
    TemporaryDriverMenu(QMainWindow& window, DriverEditorFactory& editors);
};
