#include "files/ui/LastProjectFile.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/Recompute.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"
#include "files/PathPieces.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/ProjectFlowServices.h"

#include <QDir>

namespace {

constexpr const char* kLastProjectName = "LastProject.TARVO";
constexpr int kOverwriteLastProjectQuestion = 158;

} // namespace

bool IsLastProjectFile(const QString& path)
{
    return GetFileName(path).compare(QLatin1String(kLastProjectName), Qt::CaseInsensitive) == 0;
}

QString LastProjectPath(const UserFolders& folders)
{
    return QDir(folders.ThisProgram().CartellaImpostazioni).filePath(QLatin1String(kLastProjectName));
}

QString DocumentsFolder(const UserFolders& folders)
{
    QString folder = folders.ThisProgram().CartellaDocumenti;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

bool SalvaUltimoProgetto(ProjectFlowServices& s)
{
    AppState& state = s.files.state;
    if (state.Environment(EnvSaveConfirm).ToBoolean() &&
        !s.files.messages.AskYesNo(s.files.language.LanguageString(kOverwriteLastProjectQuestion)))
        return false;
    return SalvaTARVO(s.files, LastProjectPath(s.folders), state.ProgettoCorrente, state.CurveAltoparlanti);
}

void CaricaUltimoProgetto(ProjectFlowServices& s)
{
    QString path = LastProjectPath(s.folders);
    if (!FileExists(path, false))
        return;
    if (ApriProgetto(s, path, true) && !s.files.state.DialogCancelled)
        CalcolaCurve(s.engine, -1, true);
}
