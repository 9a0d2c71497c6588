#include "files/ui/ApriProgetto.h"

#include "base/LanguageTexts.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/ErrorReporter.h"
#include "engine/NumericHelpers.h"
#include "engine/PrepareOpenedProject.h"
#include "engine/Progetto.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "files/FileIO.h"
#include "files/PathPieces.h"
#include "files/PointerControl.h"
#include "files/ProjectTitle.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "files/UserFolders.h"
#include "files/ui/LastProjectName.h"
#include "files/ui/MenuRefresh.h"
#include "files/ui/ProjectFlowServices.h"
#include "files/ui/ProjectNamePlate.h"
#include "files/ui/ProjectSnapshot.h"
#include "files/ui/ProjectWindows.h"
#include "files/ui/frmSceltaSezioni.h"
#include "widgets/WindowsRefresh.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtGlobal>

#include <cerrno>

namespace {

constexpr int kFirstFilterText = 97;
constexpr int kSecondFilterText = 100;
constexpr int kNotAProjectFileText = 311;

QString OpenDialogFilter(const LanguageTexts& texts)
{
    return QStringLiteral("QMT - ") + texts.LanguageString(kFirstFilterText) + QStringLiteral("|*.QMT|QMT - ")
        + texts.LanguageString(kSecondFilterText) + QStringLiteral("|*.QMT|");
}

// The folder a project dialog starts in: the path's own, else the program's documents folder.
QString StartFolder(const ProjectFlowServices& s, const QString& path)
{
    const QString folder = GetFolder(path);
    return folder != QLatin1String("/") ? folder : DocumentsFolder(s.folders);
}

// Everything that follows the new open project: its windows, curves, geometry and refreshes.
void InstallProject(ProjectFlowServices& s, const DriverCurveSet& curves)
{
    AppState& state = s.engine.State;
    s.windows.RebuildFilterWindows();
    PrepareOpenedProject(s.engine, curves);
    s.windows.ShowOpenedProject();
    s.menu.AggiornaMenu();
    s.windows.ColourWays();
    s.windows.ShowGraphTitles();
    s.windows.ShowGraphSwitches();
    state.AggiornamentoInCorso = false;
    s.refresh.AggiornaFinestre(true, s.choice.AggiornaGraficiImport);
    s.choice.AggiornaGraficiImport = false;
    if (!state.AvvioInCorso)
        s.windows.RaiseResults();
}

// The open dialog for project files, starting in path's folder (else the documents folder). The
// chosen path, or empty text after a cancel (DialogCancelled set).
QString ChooseProjectFile(ProjectFlowServices& s, const QString& path)
{
    QString fileName;
    return FileDialog(s.files, s.chooser, StartFolder(s, path), fileName, 0, OpenDialogFilter(s.files.language),
                      QStringLiteral("*.QMT"));
}

} // namespace

namespace {

// What became of reading or opening a project file: read (and installed, for an open); refused
// with the user told (a reader's box, the file-error box) or a dialog cancelled; passed over
// without a word, as a file that is not there or is of neither project format; or something in the
// path's place that is no file at all (a folder, a named pipe, a device), which no road passes over
// silently: whoever named it, typed or chosen, expects an answer.
enum class ProjectRead { Read, Told, Missing, NotAProject, NotAFile };

// The path of the file to read, taken apart once: every step of the read and the open asks this,
// not the path. A name that starts with a dot (".hidden.qmt") is a plain file name.
struct ProjectFilePath
{
    QString path;
    QString extension; // lower case, the dot included; empty when there is none
    QString baseName;  // the file's name without its last extension
    bool lastProject = false;
};

ProjectFilePath ParseProjectFilePath(const QString& path)
{
    const QString fileName = GetFileName(path);
    return {path, GetExtension(path).toLower(), GetBaseName(fileName), IsLastProjectName(fileName)};
}

// The file to read: the one named, or the one the user chooses in the open dialog (empty after
// a cancel). It becomes the file the program is busy with.
ProjectFilePath FileToRead(ProjectFlowServices& s, const QString& path, bool silent)
{
    AppState& state = s.files.state;
    state.RoutineCorrente = QStringLiteral("CaricaCrossover");
    state.FileCorrente = silent ? path : ChooseProjectFile(s, path);
    return ParseProjectFilePath(state.FileCorrente);
}

ProjectRead ReadProject(ProjectFlowServices& s, const ProjectFilePath& file, Progetto& record, DriverCurveSet& curves,
                        bool silent)
{
    AppState& state = s.files.state;
    const QString& path = file.path;
    if (path.isEmpty())
        return state.DialogCancelled ? ProjectRead::Told : ProjectRead::Missing;
    if (!NamedFileExists(path))
        return QFileInfo::exists(path) ? ProjectRead::NotAFile : ProjectRead::Missing;

    const bool qmt = file.extension == QLatin1String(".qmt");
    if (!qmt && file.extension != QLatin1String(".tarvo"))
        return ProjectRead::NotAProject;
    // The readers tell the user of a file they refuse and leave DialogCancelled set.
    state.DialogCancelled = false;
    state.FormatoQMT = false;
    if (qmt)
        CaricaQMT(s.files, path, record);
    else
        CaricaTARVO(s.files, path, record, curves);
    if (state.DialogCancelled)
        return ProjectRead::Told;

    Variant& date = record.Generale(GenData);
    date = Variant::Date(date.IsEmpty() ? QFileInfo(path).lastModified() : ParseDate(date));
    const bool twoWays = record.Altoparlante(1).Parametro(ParRe).ToDouble() == 0;
    record.Generale(GenNumeroVie) = Variant::Integer16(twoWays ? 2 : 3);
    if (silent)
        return ProjectRead::Read;

    PreparaImportazione(s, record);
    if (state.DialogCancelled)
        return ProjectRead::Told;
    ImportaSezioni(s.choice, state.ProgettoCorrente, record);
    ImportDriverCurves(s.choice, state.CurveAltoparlanti, curves);
    return ProjectRead::Read;
}

ProjectRead OpenProject(ProjectFlowServices& s, QString& path, bool silent)
{
    const OneRecomputation reports(s.engine.Reporter);
    AppState& state = s.files.state;
    const ProjectFilePath file = FileToRead(s, path, silent);
    path = file.path;
    Progetto record;
    DriverCurveSet curves{};
    const ProjectRead read = ReadProject(s, file, record, curves, silent);
    const bool installed = read == ProjectRead::Read;
    const bool busy = installed && !state.AvvioInCorso;
    if (installed) {
        state.FileProgettoCorrente = path;
        // The last-project file keeps the title stored in it as it was typed, ".qmt" at its end
        // included.
        if (!file.lastProject)
            record.Generale(GenTitolo) = Variant::Text(
                TitleFromBaseName(file.baseName, record.Generale(GenTitolo).ToText()));
        s.plate.SetText(record.Generale(GenTitolo).ToText());
        if (busy)
            s.files.pointer.SetWait();
        state.ProgettoCorrente = record;
        InstallProject(s, curves);
    }
    // Whether or not a project was taken, what the windows show is what Esc and Undo go back to.
    TakeUndoSnapshot(s.engine);
    if (busy)
        s.files.pointer.SetDefault();
    return read;
}

} // namespace

namespace {
// The box of a named or chosen file that is not a project file.
void TellNotAProject(ProjectFlowServices& s, const QString& file)
{
    ShowFileError(s.files, s.files.language.LanguageString(kNotAProjectFileText), file);
}
} // namespace

bool ApriProgetto(ProjectFlowServices& s, QString& path, bool silent)
{
    const ProjectRead read = OpenProject(s, path, silent);
    if (read == ProjectRead::NotAFile && !silent)
        TellNotAProject(s, path);
    return read == ProjectRead::Read;
}

bool OpenNamedProject(ProjectFlowServices& s, const QString& file)
{
    QString path = file;
    const ProjectRead read = OpenProject(s, path, true);
    // A file the open passed over without a word is one the user named: they are told why.
    if (read == ProjectRead::Missing)
        // In the words an open of the file gives (Qt's, as every file error's), not the C
        // library's, which follow the system's language rather than the program's.
        ShowFileError(s.files, qt_error_string(ENOENT), file);
    else if (read == ProjectRead::NotAProject || read == ProjectRead::NotAFile)
        TellNotAProject(s, file);
    if (read != ProjectRead::Read)
        s.files.state.DialogCancelled = true;
    return read == ProjectRead::Read;
}

void ReinstateProject(ProjectFlowServices& s, const ProjectSnapshot& snapshot)
{
    const OneRecomputation reports(s.engine.Reporter);
    AppState& state = s.files.state;
    const bool busy = !state.AvvioInCorso;
    if (busy)
        s.files.pointer.SetWait();
    state.FileProgettoCorrente = snapshot.file;
    s.plate.SetText(snapshot.project.Generale(GenTitolo).ToText());
    state.ProgettoCorrente = snapshot.project;
    // As a complete file would: every driver with an Re takes the kept curves as they were.
    state.FormatoQMT = false;
    InstallProject(s, snapshot.curves);
    state.FormatoQMT = snapshot.formatoQMT;
    s.engine.FileCurves = snapshot.fileCurves;
    CalcolaCurve(s.engine, -1, true);
    TakeUndoSnapshot(s.engine);
    if (busy)
        s.files.pointer.SetDefault();
}
