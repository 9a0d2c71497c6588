/*
 * Wraps the program's file work in calls that tell failure by their return value, some of which
 * also show the shared error box. Paths get forward slashes before they reach Qt, while messages
 * keep the caller's spelling. FileDialog only picks a path and settles the overwrite question;
 * opening or writing the chosen file is a separate call. A cancelled choice is also recorded in
 * the shared application state.
 */
#include "files/FileIO.h"

#include "base/LanguageTexts.h"
#include "base/ReplaceFile.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"
#include "files/PathPieces.h"
#include "files/PointerControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kOpenTitle = 251;
constexpr int kSaveTitle = 252;
constexpr int kExistingFile = 255;
constexpr int kReplace = 256;

bool HasWildcard(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

} // namespace

void ShowFileError(FileServices& s, const QString& description, const QString& path)
{
    s.pointer.SetDefault();
    QString message = description;
    if (!path.isEmpty())
        message += QStringLiteral("\rFile: ") + path;
    s.messages.Beep();
    s.messages.Show(message, MessageBoxService::Icon::Critical, MessageBoxService::Buttons::Ok);
}

bool FileExists(const QString& path, bool isFolder)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString p = WithForwardSlashes(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    const QString name = p.mid(slash + 1);
    if (HasWildcard(name)) {
        // Without QDir::Hidden the listing leaves hidden entries out, in line with the isHidden
        // test for a plain path below.
        QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
        if (isFolder)
            filters |= QDir::Dirs;
        // With no slash, lastIndexOf gives -1, so the whole path is the pattern and the current
        // folder is searched. "a/b*.txt" looks in "a/" for "b*.txt"; a wildcard in the folder part
        // is not expanded.
        const QString folder = slash < 0 ? QStringLiteral(".") : p.left(slash + 1);
        // "*.*" matches every name, as on the system the pattern comes from.
        const QString pattern = name == QStringLiteral("*.*") ? QStringLiteral("*") : name;
        return !QDir(folder).entryList({pattern}, filters).isEmpty();
    }
    const QFileInfo info(p);
    if (!info.exists() || info.isHidden())
        return false;
    return info.isFile() || (isFolder && info.isDir());
}

bool NamedFileExists(const QString& path)
{
    return !path.trimmed().isEmpty() && QFileInfo(WithForwardSlashes(path)).isFile();
}

bool OpenFile(FileServices& s, const QString& path, QFile& file, int16_t mode)
{
    // A QFile must not be renamed while it is open, so one still open from an earlier call is
    // closed first.
    file.close();
    file.setFileName(WithForwardSlashes(path));
    QIODevice::OpenMode openMode = QIODevice::ReadOnly;
    if (mode == FileWriteText)
        openMode = QIODevice::WriteOnly | QIODevice::Truncate;
    else if (mode == FileBinary)
        openMode = QIODevice::ReadWrite;
    if (file.open(openMode))
        return true;
    ShowFileError(s, file.errorString(), path);
    return false;
}

bool WriteWholeFile(FileServices& s, const QString& path, const QByteArray& bytes)
{
    // The callback ignores the path it is handed, so the box shows the one the caller passed.
    return ReplaceFileContents(WithForwardSlashes(path), bytes,
                               [&](const QString& errorText, const QString&) { ShowFileError(s, errorText, path); });
}

QString FileDialog(FileServices& s, FileChooser& chooser, const QString& initialFolder, QString& fileName, int16_t mode,
                   const QString& filter, const QString& defaultExtension)
{
    s.state.DialogCancelled = false;
    const bool save = mode == 1;
    const QString chosen = chooser.Choose(save ? FileChooser::Mode::Save : FileChooser::Mode::Open,
                                          s.language.LanguageString(save ? kSaveTitle : kOpenTitle), initialFolder,
                                          fileName, filter, defaultExtension);
    if (chosen.isEmpty()) {
        s.state.DialogCancelled = true;
        return QString();
    }
    // Set before the overwrite question, so after a No it holds the refused path; the return value
    // or DialogCancelled tells whether to go on.
    fileName = chosen;
    // Any file already there is asked about, a hidden one too: the save would write over it.
    if (save && QFileInfo(WithForwardSlashes(chosen)).isFile()) {
        const QString question = chosen + u'\n' + s.language.LanguageString(kExistingFile) + u'\n'
            + s.language.LanguageString(kReplace);
        if (s.messages.Show(question, MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::YesNo)
            != MessageBoxService::Answer::Yes) {
            s.state.DialogCancelled = true;
            return QString();
        }
    }
    return chosen;
}

bool CopyFolderFiles(const QString& sourceFolder, const QString& targetFolder, QStringList* copied)
{
    const QDir source(WithForwardSlashes(sourceFolder));
    const QDir target(WithForwardSlashes(targetFolder));
    if (!source.exists())
        return false;
    for (const QFileInfo& info : source.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString destination = target.filePath(info.fileName());
        // QFile::copy refuses to overwrite, so a file of the same name goes first. A folder of
        // that name cannot be removed this way and ends the copy with False.
        if (QFileInfo::exists(destination) && !QFile::remove(destination))
            return false;
        if (!QFile::copy(info.filePath(), destination))
            return false;
        // Appended only after a successful copy and never cleared here, so after a False the list
        // still tells which sources were copied.
        if (copied)
            copied->append(info.filePath());
    }
    return true;
}
