/*
 * Writes the open project to the automatic project file in the settings folder and reads it back
 * from there, both through the path LastProjectPath gives.
 */
#include "files/ui/LastProjectFile.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "engine/ErrorReporter.h"
#include "engine/Recompute.h"
#include "files/FileIO.h"
#include "files/MessageBoxService.h"
#include "files/PathPieces.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/ProjectFlowServices.h"

namespace {

constexpr int kOverwriteLastProjectQuestion = 158;

} // namespace

SaveOutcome SalvaUltimoProgetto(ProjectFlowServices& s)
{
    AppState& state = s.files.state;
    if (state.Environment(EnvSaveConfirm).ToBoolean()
        && !s.files.messages.AskYesNo(s.files.language.LanguageString(kOverwriteLastProjectQuestion)))
        return SaveOutcome::Declined;
    // An empty path means the settings folder is unknown; the && then skips the write and the
    // result is Failed.
    const QString path = LastProjectPath(s.folders);
    return !path.isEmpty() && SalvaTARVO(s.files, path, state.ProgettoCorrente, state.CurveAltoparlanti)
        ? SaveOutcome::Written
        : SaveOutcome::Failed;
}

void CaricaUltimoProgetto(ProjectFlowServices& s)
{
    QString path = LastProjectPath(s.folders);
    if (!FileExists(path, false))
        return;
    // Lives until the function returns, so it spans both the recomputation inside the open and the
    // one below.
    const OneRecomputation reports(s.engine.Reporter);
    if (ApriProgetto(s, path, true) && !s.files.state.DialogCancelled)
        CalcolaCurve(s.engine, -1, true);
}
