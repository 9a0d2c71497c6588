#pragma once
#include "base/FileErrorHandler.h"
#include "base/SettingsFileSave.h"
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
    // the update check on and the automatic install off. Each line is read on its own and gives
    // its slot alone: a line that holds no item its slot can take (see FitsSlot), or a value the
    // program cannot use there (a layout that is no mode, a room value out of range), leaves the
    // slot its default and costs no other slot. A clean file cut short of its 51 lines (an editor
    // trimmed the empty tail) keeps what it holds. A damaged file - such a line, a cut last line,
    // nothing at all, anything after the 51st line - or anything in the file's place that cannot
    // be read (a folder, a named pipe, a device, no permission, more bytes than any settings file
    // has) makes Damaged() true, for the caller to let the user know; a damaged regular file is
    // kept as DamagedCopyPath() at once where it can be copied. False for a damaged file.
    bool CaricaEnvironment();
    // The last load found the file damaged or unreadable.
    bool Damaged() const { return m_damaged; }
    // The last load kept a copy of the damaged file as DamagedCopyPath(); without one, the next
    // save keeps what is in the file's place there before it writes.
    bool DamagedCopyKept() const { return m_copyKept; }
    // The last load could read nothing of what is in the file's place: no setting came from it.
    bool Unreadable() const { return m_unreadable; }
    // The last load found the file damaged and took no setting from it: it could not be read, or
    // no line of it held a value its setting could take.
    bool NothingTaken() const { return m_nothingTaken; }
    QString DamagedCopyPath() const { return DamagedSettingsCopyPath(m_path); }
    // Writes the 51 slots, skipped until a load ran or the array was filled another way
    // (ArrayFilled). Only the slots this run changed since the load go into the file as it now
    // stands, so that another running copy's changes are not undone (SaveSettingsFile, which also
    // keeps aside a file in the way that does not read clean). False when the file could not be
    // written: the file-error box has named it.
    bool SalvaEnvironment();
    // A setting differs from what the last load left (or the array was filled from elsewhere): a
    // failed save loses a change.
    bool ChangedSinceLoad() const;
    // The array was filled from elsewhere (the previous version's settings), so it may be written;
    // a slot out of its range takes its default, as after a load.
    void ArrayFilled();

    const QString& Path() const { return m_path; }
    // The file's place, known once the per-user folders are resolved.
    void SetPath(const QString& path) { m_path = path; }

private:
    AppState& m_state;
    QString m_path;
    FileErrorHandler m_onFileError;
    // The slots' written form as the load left them: a slot whose line differs at a save was changed
    // by this run.
    QByteArray m_asLoaded;
    bool m_writable = false;
    bool m_damaged = false;
    bool m_copyKept = false;
    bool m_unreadable = false;
    bool m_nothingTaken = false;
};
