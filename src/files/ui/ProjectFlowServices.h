#pragma once
#include "files/FileServices.h"
#include "files/ImportaSezioni.h"

class FileChooser;
class FilterWindowSet;
class MenuRefresh;
class ModalPresenter;
class ProjectNamePlate;
class QWidget;
class ResultsWindowOnDemand;
class SharedPictures;
class UserFolders;
class WindowsRefresh;
struct AcousticEngine;

// What opening and saving a project work with: the file services (state, texts, message boxes,
// pointer) and dialogs, the engine with its model, the windows a project is installed into (the
// filter windows, the results window, the menu states, the name plate), the program's folders,
// and for the section-choice dialog the pictures, the modal loop, the window it is centred over
// and the choice it leaves for the next open.
struct ProjectFlowServices
{
    FileServices files;
    FileChooser& chooser;
    AcousticEngine& engine;
    WindowsRefresh& refresh; // shows an opened project in every window
    FilterWindowSet& filterWindows;
    ResultsWindowOnDemand& results;
    MenuRefresh& menu;
    ProjectNamePlate& plate;
    const UserFolders& folders;
    const SharedPictures& pictures;
    ModalPresenter& modal;
    QWidget* owner;
    ImportChoice& choice;
};
