/*
 * Runs a results window over a test engine that starts each test with a new project, with its
 * settings folder in a temporary home. The recording doubles take the place of the layout, the
 * shortcuts and the graph menu and keep each noted call in a public field, which a test reads
 * after driving the window.
 */
#pragma once
#include "engine/ProjectOperations.h"
#include "results/GraphMenu.h"
#include "results/ResultsWindowServices.h"
#include "results/frmGrafici.h"
#include "shell/StartupCollaborators.h"
#include "support/RecordingRefresh.h"
#include "support/TemporaryUserFolders.h"
#include "support/TestEngine.h"
#include "widgets/SharedPictures.h"
#include "widgets/ShortcutHandler.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// A window layout that records the modes asked for.
struct RecordingLayout : WindowLayout
{
    void DisponiFinestre(int layoutMode, bool force) override { calls.emplace_back(layoutMode, force); }
    std::vector<std::pair<int, bool>> calls;
};

struct RecordingShortcuts : ShortcutHandler
{
    void GestioneShortcut(int key, Qt::KeyboardModifiers) override { keys.push_back(key); }
    // No key counts as a command here, whatever its modifiers.
    bool CommandKey(int, Qt::KeyboardModifiers) const override { return false; }
    std::vector<int> keys;
};

struct RecordingGraphMenu : GraphMenu
{
    void ShowPolarGraphEntries() override { ++shown; }
    int shown = 0;
};

// The results window over the test engine, with the program's settings folder in a temporary
// home (empty at first: no preset files).
class ResultsWindowTest : public testing::Test, protected TemporaryUserFolders
{
protected:
    // Base classes are built before members, so the temporary folders stand before the engine is.
    ResultsWindowTest() { NuovoProgetto(t.engine); }
    ResultsWindowServices Services()
    {
        return {t.state, t.engine, refresh, t.language, pictures, folders, shortcuts, layout, graphMenu, GraphHost{}};
    }
    // Each call builds another window over the same engine and folders, so a second one meets the
    // presets the first one wrote.
    std::unique_ptr<frmGrafici> Create() { return std::make_unique<frmGrafici>(Services()); }
    QString SettingsFolder() const { return folders.ThisProgram().CartellaImpostazioni; }
    QString Preset(const QString& name) const { return QDir(SettingsFolder()).filePath(name); }

    // As members of the base fixture these outlive a window held by a derived fixture or by a test
    // body.
    TestEngine t;
    RecordingRefresh refresh;
    SharedPictures pictures;
    RecordingLayout layout;
    RecordingShortcuts shortcuts;
    RecordingGraphMenu graphMenu;
};
