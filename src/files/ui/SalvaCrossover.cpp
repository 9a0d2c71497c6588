#include "files/ui/SalvaCrossover.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/ProjectOperations.h"
#include "files/FileChooser.h"
#include "files/FileIO.h"
#include "files/PathPieces.h"
#include "files/ProjectTitle.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "files/ui/LastProjectFile.h"
#include "files/ui/ProjectFlowServices.h"
#include "files/ui/ProjectNamePlate.h"
#include "files/ui/ProjectWindows.h"

namespace {

constexpr int kFilterText = 100;

bool IsQmt(const QString& path) { return GetExtension(path).toLower() == QLatin1String(".qmt"); }

bool IsProjectName(const QString& path)
{
    return IsQmt(path) || GetExtension(path).toLower() == QLatin1String(".tarvo");
}

// The save dialog, completing a name typed with another extension to a QMT file before the
// dialog asks whether that file may be replaced.
class ProjectNameChooser : public FileChooser
{
public:
    explicit ProjectNameChooser(FileChooser& chooser) : m_chooser(chooser) {}
    QString Choose(Mode mode, const QString& title, const QString& folder, const QString& fileName,
                   const QString& filter, const QString& defaultExtension) override
    {
        QString chosen = m_chooser.Choose(mode, title, folder, fileName, filter, defaultExtension);
        if (!chosen.isEmpty() && !IsProjectName(chosen))
            chosen += QStringLiteral(".qmt");
        return chosen;
    }

private:
    FileChooser& m_chooser;
};

} // namespace

QString ProposedSaveName(const ProjectFlowServices& s)
{
    const AppState& state = s.files.state;
    // A new project has no file yet: like one that came from the last-project file, it is
    // proposed under its whole title in the documents folder.
    if (!state.FileProgettoCorrente.isEmpty() && !IsLastProjectFile(state.FileProgettoCorrente))
        return state.FileProgettoCorrente;
    const QString title = state.ProgettoCorrente.Generale(GenTitolo).ToText();
    return title.isEmpty() ? QString() : DocumentsFolder(s.folders) + TitleAsFileName(title) + QStringLiteral(".qmt");
}

SaveOutcome SalvaCrossover(ProjectFlowServices& s, QString& path)
{
    AppState& state = s.files.state;
    state.RoutineCorrente = QStringLiteral("SalvaCrossover");
    const QString folder = GetFolder(path);
    // A project file is proposed under its own name as spelled: the dialog would complete a bare
    // base name with its default extension, which on a file system where case matters names
    // another file beside the opened one, written without any question.
    QString fileName = IsProjectName(path) ? GetFileName(path) : GetBaseName(path);
    ProjectNameChooser chooser(s.chooser);
    const QString chosen = FileDialog(
        s.files, chooser, folder == QLatin1String("/") ? DocumentsFolder(s.folders) : folder, fileName, 1,
        QStringLiteral("QMT - ") + s.files.language.LanguageString(kFilterText) + QStringLiteral("|*.QMT"),
        QStringLiteral("*.QMT"));
    state.FileCorrente = chosen;
    if (chosen.isEmpty())
        return SaveOutcome::Declined;

    // Title and date are prepared on a copy: a failed write leaves the project as it was. The
    // title is the file's name without its extension, whole, or the title itself when the file is
    // named after it; never the name with its extension, which would come back from the
    // last-project file at the next start and be proposed as "name.qmt.qmt".
    Progetto project = state.ProgettoCorrente;
    if (!IsLastProjectFile(chosen))
        project.Generale(GenTitolo) = Variant::Text(TitleFromFileName(chosen, project.Generale(GenTitolo).ToText()));
    Variant& date = project.Generale(GenData);
    date = Variant::Date(date.IsEmpty() ? QDateTime(QDate::currentDate(), QTime(0, 0)) : ParseDate(date));
    const bool written = IsQmt(chosen) ? SalvaQMT(s.files, chosen, project)
                                       : SalvaTARVO(s.files, chosen, project, state.CurveAltoparlanti);
    if (!written) {
        state.DialogCancelled = true;
        return SaveOutcome::Failed;
    }
    path = chosen;
    state.FileProgettoCorrente = chosen;
    state.ProgettoCorrente.Generale(GenTitolo) = project.Generale(GenTitolo);
    state.ProgettoCorrente.Generale(GenData) = project.Generale(GenData);
    TakeUndoSnapshot(s.engine);
    s.plate.SetText(project.Generale(GenTitolo).ToText());
    s.windows.ShowGraphTitles();
    return SaveOutcome::Written;
}
