#include "app/Program.h"

#include "editors/crossover/TemporaryDesignMenu.h"
#include "shell/TemporaryFilterMenu.h"

#include <utility>

Program::Program(const ProgramSetup& setup, MainWindowSetup windowSetup)
    : m_core(setup, m_messages, m_pointer), m_help(setup.programFolder, m_opener)
{
    const MainWindowServices services{m_core.State,     m_core.Lingua,    m_core.Folders,
                                      m_core.Settings,  m_core.Placement, m_help,
                                      m_core.Engine(),  m_messages,       m_pointer};
    m_mainWindow = std::make_unique<mdiMainForm>(services, std::move(windowSetup), m_notYetBuilt.All());
    m_messages.SetOwner(m_mainWindow.get());
    m_fileChooser.SetOwner(m_mainWindow.get());
    m_pointer.ReportBusyIn(m_core.State.BusyPointer);

    m_filterWindows = std::make_unique<FilterWindowSet>(m_core.State, m_core.Engine(), m_core.Lingua, m_pictures,
                                                        m_notYetBuilt, m_notYetBuilt, m_notYetBuilt,
                                                        m_mainWindow->mdiArea());
    m_core.Engine().AttachFilterWindows(*m_filterWindows);
    auto* filterMenu = new TemporaryFilterMenu(*m_mainWindow, m_core.Engine(), *m_filterWindows);
    new TemporaryDesignMenu(*m_mainWindow,
                            {m_core.Engine(), *m_filterWindows, m_pictures, m_notYetBuilt, m_notYetBuilt, m_balloon},
                            {m_core.Engine(), *m_filterWindows, m_pictures, m_messages, m_pointer}, *filterMenu);
}

// The filter windows go first, while the main window's area that holds them still stands.
Program::~Program() = default;
