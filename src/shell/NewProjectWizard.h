#pragma once

class LanguageTexts;
class MenuDialogs;
class MenuStrip;
class MessageBoxService;
class NewProjectFiles;
class ProjectNamePlate;
class ResultsWindowOnDemand;
class WindowsRefresh;
struct AcousticEngine;

// What the new-project wizard works with.
struct NewProjectWizardServices
{
    AcousticEngine& engine;
    WindowsRefresh& refresh;
    const LanguageTexts& texts;
    MessageBoxService& messages;
    NewProjectFiles& files;
    MenuDialogs& dialogs;
    MenuStrip& menu;
    ProjectNamePlate& plate;
    ResultsWindowOnDemand* results; // none: no results window to colour and show
};

// File ▸ New Project: the program's way of creating a project, in three modal steps (project
// properties, crossover design, listening geometry) over the new-project defaults with three
// ideal drivers. A modified open project is offered for saving first; the open project is written
// to the last-project file, which a cancelled step loads again. When that file could not be
// written (declined or failed), the open project is kept in memory and put back instead, so that a
// cancel never brings back an older project, or none.
class NewProjectWizard
{
public:
    explicit NewProjectWizard(NewProjectWizardServices services) : m_s(services) {}

    void mnuFileNuovoProgetto_Click();
    // Makes the design in the model the open project, as the wizard's last step does: also for a
    // crossover designed while no project was open. A new project has no file yet.
    void Complete();

private:
    NewProjectWizardServices m_s;
};
