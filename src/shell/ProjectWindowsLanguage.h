#pragma once
#include "shell/StartupCollaborators.h"

#include <functional>

class KeyboardOwner;
class ResultsWindowOnDemand;
class frmFiltro;

// After a language switch with a project open: each way's curve captions and filter window, the
// graph titles and listening-position captions, and every graph of the results window drawn
// again with the new texts, its cursor read-out shown or hidden as it was (the keyboard owner
// says where the keyboard goes after a read-out's redraw).
class ProjectWindowsLanguage : public LanguageFollowers
{
public:
    // filterWindow: the filter window of a way, null while there is none.
    ProjectWindowsLanguage(std::function<frmFiltro*(int)> filterWindow, ResultsWindowOnDemand& results,
                           KeyboardOwner& keyboard)
        : m_filterWindow(std::move(filterWindow)),
          m_results(results),
          m_keyboard(keyboard)
    {}

    void FollowLanguage() override;

private:
    std::function<frmFiltro*(int)> m_filterWindow;
    ResultsWindowOnDemand& m_results;
    KeyboardOwner& m_keyboard;
};
