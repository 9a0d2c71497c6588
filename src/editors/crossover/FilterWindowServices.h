#pragma once

class Clipboard;
class DriverEditorFactory;
class FilterPictures;
class LanguageTexts;
class SharedPictures;
class ShortcutHandler;
struct AcousticEngine;
struct AppState;

// What every filter window works with: the model and its flags, the engine, the texts, the
// pictures lent by the main window and the windows' own, the program's shortcuts, the clipboard
// and the driver editor. The layout and the results window it reaches through its set.
struct FilterWindowServices
{
    AppState& state;
    AcousticEngine& engine;
    const LanguageTexts& texts;
    const SharedPictures& shared;
    const FilterPictures& pictures;
    ShortcutHandler& shortcuts;
    Clipboard& clipboard;
    DriverEditorFactory& drivers;
};
