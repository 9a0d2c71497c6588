/*
 * Wires the window-free parts together in one initialiser list, which works because members are
 * built in declaration order, so State, Lingua and the error handlers exist before the parts that
 * receive them.
 */
#include "app/core/ProgramCore.h"

#include "base/ProductInfo.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"

ProgramCore::ProgramCore(const ProgramSetup& setup, MessageBoxService& messages, PointerControl& pointer)
    : Lingua(setup.programFolder, setup.systemLanguageName, &State),
      Files{State, Lingua, messages, pointer},
      OnFileError([this](const QString& errorText, const QString& path) { ShowFileError(Files, errorText, path); }),
      SettingsNotSaved(Lingua, messages),
      Folders(ProductInfo::ProductName(), setup.executablePath, setup.specialFolders, &State, OnFileError),
      Settings(State, QString(),
               [this](const QString& cause, const QString& path) {
                   // Settings is looked up through this object when the callback runs, so the
                   // lambda can name the very member it is being passed to.
                   SettingsNotSaved.Tell(path, cause, Settings.ChangedSinceLoad());
               }),
      Placement(QString(), &State, OnFileError,
                [this](const QString& cause, const QString& path) {
                    SettingsNotSaved.Tell(path, cause, Placement.ChangedSinceLoad());
                }),
      ErrorReports(State, Lingua, messages),
      Core(State, ErrorReports, Lingua)
{}
