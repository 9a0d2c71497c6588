#pragma once
#include "base/FileErrorHandler.h"
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "files/EnvironmentFile.h"
#include "files/ErrorReportBox.h"
#include "files/FileServices.h"
#include "files/SettingsNotSavedBox.h"
#include "files/SystemFolders.h"
#include "files/UserFolders.h"
#include "files/WindowPlacementFile.h"
#include "online/settings/OnlineSettings.h"
#include "shell/language/clsLanguageSupport.h"

#include <QString>

#include <functional>

class MessageBoxService;
class PointerControl;

// Where the program finds what lies outside it.
struct ProgramSetup
{
    QString programFolder;  // language and help files
    QString executablePath; // entered in the table of installed programs
    SpecialFolderLookup specialFolders = GetSpecialFolder;
    std::function<QString()> systemLanguageName; // empty: asked of the platform
    std::function<void()> endAtOnce;             // ends the program with no shut-down (an update started); empty: exits
    // The web folders of the update check and of the news lists; empty: the installation's.
    QString updateAddress;
    QString newsAddress;
    OnlineSettings online; // timeouts, trusted authorities, temporary folders
};

// Everything of the program that needs no window, in the order it is built: the application state,
// the language support, the per-user folders with the settings and placement files, the error
// reporter, the curve stores and the engine, and the file services. The windowed program builds
// one around the platform's message boxes and pointer; test tools build one around their own.
class ProgramCore
{
public:
    ProgramCore(const ProgramSetup& setup, MessageBoxService& messages, PointerControl& pointer);
    ProgramCore(const ProgramCore&) = delete;
    ProgramCore& operator=(const ProgramCore&) = delete;

    AppState State;
    clsLanguageSupport Lingua;
    FileServices Files;
    // What the settings, placement and folder routines do when a file cannot be opened: the
    // file-error box (a failed save of the settings or the placement says more).
    FileErrorHandler OnFileError;
    // A settings, placement or graph settings file that could not be saved: the box names it.
    SettingsNotSavedBox SettingsNotSaved;
    UserFolders Folders;
    EnvironmentFile Settings;      // its place is known once the folders are resolved
    WindowPlacementFile Placement; // likewise
    ErrorReportBox ErrorReports;
    EngineCore Core;

    AcousticEngine& Engine() { return Core.Engine; }
};
