#pragma once
#include "files/ui/NewProjectFiles.h"
#include "files/ui/ProjectFlowServices.h"
#include "shell/StartupCollaborators.h"

#include <functional>
#include <optional>

class LinkOpener;

// The File commands on the project: Open (with the section choice), Save, Project Properties, and
// the opens and saves that the start-up and shut-down run without asking. The modified flag is
// cleared only by an open that installed a project or a save that wrote its file, so that a
// cancelled or failed one still leads to the question at exit. The commands do nothing until the
// windows they work with are attached.
class ProjectFileCommands : public ProjectActions, public NewProjectFiles
{
public:
    void Attach(ProjectFlowServices services, LinkOpener& links);
    // The new-project wizard, which the shell's menu commands bring.
    void SetNewProjectCommand(std::function<void()> command) { m_newProject = std::move(command); }

    // ProjectActions
    bool ApriProgetto(const QString& file) override; // the whole file, no dialogs, or a box naming it
    void NewProjectCommand() override;
    void CaricaUltimoProgetto() override;
    void FileOpenCommand() override;
    SaveOutcome SalvaUltimoProgetto() override;
    SaveOutcome SalvaCrossover() override; // the Save command: the save dialog over the proposed name
    // NewProjectFiles
    bool WriteLastProject() override;
    void Reinstate(const ProjectSnapshot& snapshot) override;

    // The project properties dialog.
    void PropertiesCommand();

private:
    std::optional<ProjectFlowServices> m_s;
    LinkOpener* m_links = nullptr;
    std::function<void()> m_newProject;
};
