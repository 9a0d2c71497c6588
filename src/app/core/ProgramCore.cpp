#include "app/core/ProgramCore.h"

#include "base/ProductInfo.h"
#include "files/FileIO.h"

ProgramCore::ProgramCore(const ProgramSetup& setup, MessageBoxService& messages, PointerControl& pointer)
    : Lingua(setup.programFolder, setup.systemLanguageName, &State),
      Files{State, Lingua, messages, pointer},
      OnFileError([this](const QString& errorText, const QString& path) { ShowFileError(Files, errorText, path); }),
      Folders(ProductInfo::ProductName(), setup.executablePath, setup.specialFolders, &State, OnFileError),
      Settings(State, QString(), OnFileError),
      Placement(QString(), &State, OnFileError),
      ErrorReports(State, Lingua, messages),
      Core(State, ErrorReports, Lingua)
{}
