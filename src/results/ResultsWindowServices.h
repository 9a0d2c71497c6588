#pragma once
#include "graphs/common/painting/GraphHost.h"

class GraphMenu;
class LanguageTexts;
class SharedPictures;
class SettingsNotSavedBox;
class ShortcutHandler;
class UserFolders;
class WindowLayout;
class WindowsRefresh;
struct AcousticEngine;
struct AppState;

// What the results window works with: the model and its flags, the engine (its result graphs and
// the filter windows it addresses), the texts, the pictures lent by the main window, the folder
// of the graphs' preset files, the shell's shortcuts, window layout and Graph menu, what the
// graphs' own menus and dialogs need, and the program's box for a preset file not saved (none: no
// box).
struct ResultsWindowServices
{
    AppState& state;
    AcousticEngine& engine;
    WindowsRefresh& refresh; // the Undo image brings the snapshot back into every window
    const LanguageTexts& texts;
    const SharedPictures& shared;
    const UserFolders& folders;
    ShortcutHandler& shortcuts;
    WindowLayout& layout;
    GraphMenu& graphMenu;
    GraphHost graphHost;
    SettingsNotSavedBox* settingsNotSaved = nullptr;
};
