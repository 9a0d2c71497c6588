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
    // the update check on and the automatic install off. A clean file cut short of its 51 lines
    // (an editor trimmed the empty tail) keeps what it holds and the missing slots take the
    // defaults. A damaged file - a line that does not hold exactly one item of a known form,
    // nothing at all, more than 51 items, more bytes than any settings file has - or one that
    // cannot be read is kept as DamagedCopyPath() (replacing an older copy); every slot whose line
    // was readable keeps its value, the others take the defaults, the forcing applies, and
    // Damaged() tells the caller to let the user know. False for a damaged or unreadable file.
    bool CaricaEnvironment();
    // The last load found the file damaged or unreadable.
    bool Damaged() const { return m_damaged; }
    // The last load kept a copy of the damaged file as DamagedCopyPath(). Without one the file is
    // never written over: SalvaEnvironment leaves it as it is.
    bool DamagedCopyKept() const { return m_copyKept; }
    QString DamagedCopyPath() const { return m_path + QStringLiteral(".damaged"); }
    // Writes the 51 slots through a temporary file renamed over the settings file; skipped until
    // a load ran or the array was filled another way (ArrayFilled), and after a load that found
    // the file damaged and could keep no copy of it. False when the file could not be written.
    bool SalvaEnvironment();
    // The array was filled from elsewhere (the previous version's settings), so it may be written;
    // a slot out of its range takes its default, as after a load.
    void ArrayFilled();

    const QString& Path() const { return m_path; }
    // The file's place, known once the per-user folders are resolved.
    void SetPath(const QString& path) { m_path = path; }

private:
    bool KeepDamagedCopy() const;

    AppState& m_state;
    QString m_path;
    FileErrorHandler m_onFileError;
    bool m_writable = false;
    bool m_damaged = false;
    bool m_copyKept = false;
};
