#pragma once
#include "files/FileServices.h"
#include "files/ImportaSezioni.h"

class FileChooser;
class MenuRefresh;
class ModalPresenter;
class ProjectNamePlate;
class ProjectWindows;
class QWidget;
class SharedPictures;
class UserFolders;
class WindowsRefresh;
struct AcousticEngine;

// What opening and saving a project work with: the file services (state, texts, message boxes,
// pointer) and dialogs, the engine with its model, the windows a project is installed into (the
// filter windows and the results window through ProjectWindows, the menu states, the name plate), the program's
// folders, and for the section-choice dialog the pictures, the modal loop, the window it is centred over and the choice
// it leaves for the next open.
struct ProjectFlowServices
{
    FileServices files;
    FileChooser& chooser;
    AcousticEngine& engine;
    WindowsRefresh& refresh; // shows an opened project in every window
    ProjectWindows& windows; // the filter windows and the results window the project is shown in
    MenuRefresh& menu;
    ProjectNamePlate& plate;
    const UserFolders& folders;
    const SharedPictures& pictures;
    ModalPresenter& modal;
    QWidget* owner;
    ImportChoice& choice;
};
