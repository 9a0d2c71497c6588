#pragma once
#include "base/FileErrorHandler.h"
#include "engine/EnvironmentIndex.h"
#include "engine/Progetto.h"

#include <QString>

struct AppState;

// The settings when no settings file exists.
VariantArray EnvironmentDefaults();

// The settings array's file: 51 lines, line k+1 holding slot k in the written form.
class EnvironmentFile
{
public:
    EnvironmentFile(AppState& state, QString path, FileErrorHandler onFileError = {});

    // Fills state.Environment from the file, or with the defaults when there is none, then forces
    // the update check on and the automatic install off. False when the file exists but could
    // not be read whole: the slots read before the failure keep their values, nothing is forced.
    bool CaricaEnvironment();
    // Writes the 51 slots through a temporary file renamed over the settings file. A file that
    // could not be read is never written over with what little was read of it: the write is
    // skipped until a load succeeded, defaulted, or the array was filled another way
    // (ArrayFilled). False when the file could not be written.
    bool SalvaEnvironment();
    // The array was filled from elsewhere (the previous version's settings), so it may be written.
    void ArrayFilled() { m_writable = true; }

    const QString& Path() const { return m_path; }
    // The file's place, known once the per-user folders are resolved.
    void SetPath(const QString& path) { m_path = path; }

private:
    AppState& m_state;
    QString m_path;
    FileErrorHandler m_onFileError;
    bool m_writable = false;
};
