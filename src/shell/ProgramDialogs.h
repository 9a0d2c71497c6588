#pragma once
#include "editors/crossover/CompensationViewFactory.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/drivers/DriversTableFactory.h"
#include "editors/drivers/frmSistema.h"
#include "report/PrintDialogFactory.h"
#include "shell/MenuDialogs.h"

#include <functional>

class ModalPresenter;
class ProjectFileCommands;
class QWidget;

// What the program's dialogs are built from.
struct ProgramDialogServices
{
    ProjectFileCommands& project; // its project properties dialog
    PrintDialogServices print;
    DriversTableServices drivers;
    CrossoverDesignServices crossover;
    ListeningGeometryServices geometry;
    CompensationViewServices compensation;
    ModalPresenter& modal;
    QWidget* owner;
    // The preferences dialog, which the program wires in; until then nothing opens.
    std::function<void()> preferences;
    // Lays the child windows out in the stored mode.
    std::function<void()> layOutWindows;
};

// The real dialogs behind the menu commands, each a new instance over the main window.
class ProgramDialogs : public MenuDialogs
{
public:
    explicit ProgramDialogs(ProgramDialogServices services);

    void SetPreferences(std::function<void()> show) { m_s.preferences = std::move(show); }

    void ShowProperties() override;
    void ShowPrint() override;
    void ShowPreferences() override;
    void ShowDriversTable() override;
    void ShowCrossoverDesign() override;
    void ShowListeningGeometry() override;
    void ShowCompensation() override;

private:
    ProgramDialogServices m_s;
    PrintDialogFactory m_print;
    DriversTableFactory m_drivers;
    CompensationViewFactory m_compensation;
};
