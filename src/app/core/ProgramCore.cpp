#include "app/core/ProgramCore.h"

#include "base/ProductInfo.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"
#include "files/SettingsNotSaved.h"

ProgramCore::ProgramCore(const ProgramSetup& setup, MessageBoxService& messages, PointerControl& pointer)
    : Lingua(setup.programFolder, setup.systemLanguageName, &State),
      Files{State, Lingua, messages, pointer},
      OnFileError([this](const QString& errorText, const QString& path) { ShowFileError(Files, errorText, path); }),
      Folders(ProductInfo::ProductName(), setup.executablePath, setup.specialFolders, &State, OnFileError),
      // A settings file that cannot be written at a save says that the settings were not saved,
      // and whether this session's changes to them are lost.
      Settings(State, QString(),
               [this](const QString& cause, const QString& path) {
                   Files.messages.Show(SettingsNotSavedMessage(Lingua, path, cause, Settings.ChangedSinceLoad()),
                                       MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::Ok);
               }),
      Placement(QString(), &State, OnFileError),
      ErrorReports(State, Lingua, messages),
      Core(State, ErrorReports, Lingua)
{}
