#pragma once

class Clipboard;
class DriverEditorFactory;
class FilterPictures;
class FilterWindowOrder;
class LanguageTexts;
class SharedPictures;
class ShortcutHandler;
class UndoImage;
struct AcousticEngine;
struct AppState;

// What every filter window works with: the model and its flags, the engine, the texts, the
// pictures lent by the main window and the windows' own, and the shell and results-window services
// it calls, the clipboard and the driver editor.
struct FilterWindowServices
{
    AppState& state;
    AcousticEngine& engine;
    const LanguageTexts& texts;
    const SharedPictures& shared;
    const FilterPictures& pictures;
    ShortcutHandler& shortcuts;
    FilterWindowOrder& order;
    UndoImage& undo;
    Clipboard& clipboard;
    DriverEditorFactory& drivers;
};
