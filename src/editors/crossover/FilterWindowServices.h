#pragma once

class Clipboard;
class DriverEditorFactory;
class FilterPictures;
class LanguageTexts;
class SharedPictures;
class ShortcutHandler;
class WindowsRefresh;
struct AcousticEngine;
struct AppState;

// What every filter window works with: the model and its flags, the engine, the refresh of every
// window, the texts, the pictures lent by the main window and the windows' own, the program's
// shortcuts, the clipboard and the driver editor. The layout and the results window it reaches through its set.
struct FilterWindowServices
{
    AppState& state;
    AcousticEngine& engine;
    WindowsRefresh& refresh; // Esc in a value box brings the undo image back into every window
    const LanguageTexts& texts;
    const SharedPictures& shared;
    const FilterPictures& pictures;
    ShortcutHandler& shortcuts;
    Clipboard& clipboard;
    DriverEditorFactory& drivers;
};
