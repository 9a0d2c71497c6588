#pragma once

struct AppState;
class Clipboard;
class ColourPicker;
class FileChooser;
class MessageBoxService;
class ModalPresenter;

// What a graph window needs of the program around it besides its store and texts: the shared flags
// (the modal-dialog and cancel flags), the save dialog, message boxes, the clipboard, the colour
// dialog, and where its popup menu and modal dialogs run. The composition root hands every graph
// the program's own; tests hand fakes. A graph that was given none uses a StandaloneGraphHost.
struct GraphHost
{
    AppState* state = nullptr;
    FileChooser* files = nullptr;
    MessageBoxService* messages = nullptr;
    Clipboard* clipboard = nullptr;
    ColourPicker* colours = nullptr;
    ModalPresenter* modal = nullptr;

    bool Complete() const { return state && files && messages && clipboard && colours && modal; }
};
