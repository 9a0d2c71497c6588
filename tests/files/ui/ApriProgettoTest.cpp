/*
 * Drives the opening of project files from the chosen path to the finished state: project, title
 * plate, driver curves, filter windows, results window and undo snapshot. The fixture replaces the
 * file chooser, the modal dialogs and the message box with recorders, so a test sets their answers
 * first and then opens through Open, OpenSilently, OpenNamedProject or CaricaUltimoProgetto. Two
 * file kinds run through it: QMT, saved without curves, and the complete .tarvo format, saved with
 * them. A refused file has to leave the open project as it was, and many tests therefore put
 * marker values in memory before opening.
 */
#include "editors/crossover/frmFiltro.h"
#include "engine/NumericHelpers.h"
#include "engine/Progetto.h"
#include "files/PathPieces.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/LastProjectFile.h"
#include "files/ui/ProjectFileCommands.h"
#include "files/ui/ProjectFlowFixture.h"
#include "files/ui/frmSceltaSezioni.h"
#include "results/frmGrafici.h"
#include "support/FileBytes.h"
#include "support/UndoSnapshotPeer.h"
#include "support/WindowPeer.h"
#include "widgets/NumberBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

struct OpenFlow : ProjectFlowFixture, testing::Test
{
    // The designed project saved as a QMT file, then a blank project in memory with a marked title.
    QString SavedQmt(const QString& name)
    {
        const QString path = Path(name);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(SalvaQMT(s.files, path, m.P()));
        return path;
    }
    QString SavedTarvo(const QString& name)
    {
        const QString path = Path(name);
        // Unlike the QMT save, this one also takes the curve set, so a test can tell stored curves
        // from computed ones.
        EXPECT_TRUE(SalvaTARVO(s.files, path, m.P(), m.state.CurveAltoparlanti));
        return path;
    }
    // The way through the dialogs: the chooser hands back the path, and an empty one stands for a
    // cancelled choice. The section choice then appears and is answered by modal.work.
    bool Open(const QString& path)
    {
        chooser.answer = path;
        QString chosen;
        return ApriProgetto(s, chosen, false);
    }
    // With true as the last argument the path is taken from the caller and neither the chooser nor
    // the section choice is needed.
    bool OpenSilently(const QString& path)
    {
        QString p = path;
        return ApriProgetto(s, p, true);
    }
    // A QPointer turns null when its window is destroyed, so comparing two of these arrays shows
    // whether the same windows are still there.
    std::array<QPointer<frmFiltro>, 3> Windows() const
    {
        return {windows.FinestraFiltro(0), windows.FinestraFiltro(1), windows.FinestraFiltro(2)};
    }
};

} // namespace

TEST_F(OpenFlow, QmtFileBecomesTheOpenProjectWithItsWindowsAndSynthesisedCurves)
{
    const QString path = SavedQmt("Box.final.qmt");
    // Opening the same file three times must replace the windows and not add to them: the count
    // stays 3 instead of going to 6 and 9.
    for (int i = 0; i < 3; ++i) {
        // Emptied so that the levels found after the loop can only come from the last open.
        m.state.CurveAltoparlanti = DriverCurveSet{};
        m.state.ProgettoModificato = false;
        ASSERT_TRUE(Open(path));
        EXPECT_EQ(modal.shown, i + 1); // the section choice
        EXPECT_EQ(windows.Count(), 3);
    }
    const Progetto& p = m.P();
    // Only the last extension is dropped, so "Box.final.qmt" gives "Box.final".
    EXPECT_EQ(p.Generale(GenTitolo).ToText(), "Box.final");
    EXPECT_EQ(plate.text, "Box.final");
    EXPECT_EQ(m.state.FileProgettoCorrente, path);
    EXPECT_EQ(p.Generale(GenNumeroVie).ToInteger(), 3);
    EXPECT_NE(p.Aperto, RecordFalse);
    // The undo snapshot equals the project just opened, so there is no earlier step to go back to.
    EXPECT_TRUE(m.state.CopiaProgetto == p);
    // Every window refreshed, every curve recomputed and the history cleared (the section choice's
    // refresh option is ticked at first).
    ASSERT_FALSE(refresh.refreshes.empty());
    EXPECT_EQ(refresh.refreshes.back(), std::make_pair(true, true));
    for (int w = 0; w < WayCount; ++w) {
        SCOPED_TRACE(w);
        EXPECT_NE(p.Altoparlante(w).CurveDisponibili, RecordFalse);
        EXPECT_NE(p.Altoparlante(w).RispostaPresente, RecordFalse);
        EXPECT_NE(m.state.CurveAltoparlanti(w).Valore(0)(250), 0.0f); // synthesised level
    }
    EXPECT_TRUE(results.Holder()->isVisible());
    EXPECT_FALSE(pointer.waiting);
    EXPECT_FALSE(m.state.AggiornamentoInCorso);
}

// A file whose every number is infinite, a QMT file opened or a complete one as the last project,
// is refused at its first number with one message naming that line: the open project stays as it
// was, and nothing is computed, so nothing is reported.
TEST_F(OpenFlow, AProjectOfInfinitiesIsRefusedAtItsFirstNumberAndNothingIsComputed)
{
    // Rewrites a file with "inf" in place of each field that parses as a number. Quoted texts do
    // not parse and stay. Trimming removes the carriage return that splitting at '\n' leaves
    // behind, and the join puts it back; the empty piece after the last line end keeps that line
    // end too.
    auto infinite = [](const QByteArray& file) {
        QList<QByteArray> items;
        for (const QByteArray& line : file.split('\n')) {
            QList<QByteArray> fields = line.trimmed().split(',');
            for (QByteArray& field : fields) {
                bool number = false;
                field.toDouble(&number);
                if (number)
                    field = "inf";
            }
            items.append(fields.join(','));
        }
        return items.join("\r\n");
    };
    const QString path = Path("Infinite.qmt");
    ASSERT_TRUE(WriteFileBytes(path, infinite(ReadFileBytes(TARVO_SOURCE_DIR "/tests/fixtures/new-project.qmt"))));
    ASSERT_TRUE(WriteFileBytes(LastProjectPath(folders),
                               infinite(ReadFileBytes(TARVO_SOURCE_DIR "/tests/fixtures/new-project.tarvo"))));
    // Both texts carry the line as %2, which is what the check below looks for, so either wording
    // will do.
    m.language.texts.insert(313, "Item %1, on line %2, has another form.");
    m.language.texts.insert(325, "Item %1, on line %2, is out of range.");
    // One copy serves both rounds, because a refusal must leave the project equal to it each time.
    const Progetto before = m.P();
    for (const bool asLastProject : {false, true}) {
        SCOPED_TRACE(asLastProject);
        m.reporter.routines.clear();
        messages.messages.clear();
        if (asLastProject) {
            CaricaUltimoProgetto(s);
        } else {
            EXPECT_FALSE(OpenSilently(path));
        }
        // A refusal leaves the cancel flag set. It is put back at the end of the round so that the
        // second one starts clear.
        EXPECT_TRUE(m.state.DialogCancelled);
        EXPECT_EQ(m.reporter.routines, QStringList());
        ASSERT_EQ(messages.messages.size(), 1);
        // The QMT file's first number is its first line; the complete file's, the open flag.
        EXPECT_TRUE(messages.messages[0].contains(asLastProject ? "on line 2," : "on line 1,"))
            << messages.messages[0].toStdString();
        EXPECT_TRUE(m.P() == before);
        m.state.DialogCancelled = false;
    }
}

// A file named on the command line is opened whatever an earlier step left in the cancel flag, a
// hidden one too, or one box names it, whatever kept it from opening: missing, a folder, of another
// format, or refused by its reader.
TEST_F(OpenFlow, ANamedFileOpensOrOneBoxNamesIt)
{
    // The folder's name has ".qmt" in its middle, and the files in it have two extensions. Looking
    // for the first ".qmt" in the path would cut it at the wrong place; the title must come out as
    // "Speaker.qmt".
    ASSERT_TRUE(QDir(home.path()).mkpath("old.qmt backup"));
    ASSERT_TRUE(QDir(home.path()).mkpath("folder.qmt"));
    const QString qmt = SavedQmt("old.qmt backup/Speaker.qmt.qmt");
    const QString tarvo = SavedTarvo("old.qmt backup/Speaker.qmt.tarvo");
    ASSERT_TRUE(QFile::copy(qmt, Path(".hidden.qmt")));
    // The content is a valid QMT project, so what gets this file refused is its extension.
    ASSERT_TRUE(QFile::copy(qmt, Path("Speaker.txt")));
    ASSERT_TRUE(WriteFileBytes(Path("Damaged.qmt"), "1,2\r\n"));
    m.language.texts.insert(311, "The file is damaged or is not a project file, and was not opened.");
    struct Case
    {
        QString file;
        bool opens;
        const char* says; // the start of the box's text, or the title of a file that opens
    };
    const Case cases[] = {
        {qmt, true, "Speaker.qmt"},
        {tarvo, true, "Speaker.qmt"},
        {Path(".hidden.qmt"), true, ".hidden"},
        {Path("Missing.qmt"), false, "No such file or directory"},
        {Path("folder.qmt"), false, ""},
        {Path("Speaker.txt"), false, "The file is damaged or is not a project file"},
        {Path("Damaged.qmt"), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        messages.messages.clear();
        // Cleared so that an empty name after a refusal shows that the refused path was not
        // recorded.
        m.state.FileProgettoCorrente.clear();
        m.state.DialogCancelled = true; // left by an earlier step
        EXPECT_EQ(OpenNamedProject(s, c.file), c.opens);
        // The stale flag is overwritten either way: cleared by a successful open, set after a
        // refusal.
        EXPECT_EQ(m.state.DialogCancelled, !c.opens);
        if (c.opens) {
            EXPECT_EQ(m.state.FileProgettoCorrente, c.file);
            EXPECT_EQ(m.P().Generale(GenTitolo).ToText(), c.says);
            EXPECT_EQ(messages.messages, QStringList());
        } else {
            ASSERT_EQ(messages.messages.size(), 1);
            // An empty text in the table matches any start, so for the folder and the damaged file
            // only the closing file name is pinned.
            EXPECT_TRUE(messages.messages[0].startsWith(c.says)) << messages.messages[0].toStdString();
            EXPECT_TRUE(messages.messages[0].endsWith("File: " + c.file)) << messages.messages[0].toStdString();
            EXPECT_TRUE(m.state.FileProgettoCorrente.isEmpty());
        }
    }
}

TEST_F(OpenFlow, LastProjectFileKeepsItsStoredTitleAndIsRecomputedWithTheHistoryCleared)
{
    m.P().Generale(GenTitolo) = Variant::Text("Stored title");
    ASSERT_TRUE(SalvaTARVO(s.files, LastProjectPath(folders), m.P(), m.state.CurveAltoparlanti));
    // Memory now differs from the file, so the title found after the load must have been read from
    // disk.
    m.P().Generale(GenTitolo) = Variant::Text("other");
    m.state.ProgettoModificato = false;
    CaricaUltimoProgetto(s);
    EXPECT_EQ(m.P().Generale(GenTitolo).ToText(), "Stored title");
    EXPECT_EQ(plate.text, "Stored title");
    // The flag was cleared above, so it is the load that marks the project as modified. No section
    // choice is shown on this way.
    EXPECT_TRUE(m.state.ProgettoModificato);
    EXPECT_EQ(modal.shown, 0);

    // Without the file nothing happens.
    QFile::remove(LastProjectPath(folders));
    m.P().Generale(GenTitolo) = Variant::Text("kept");
    CaricaUltimoProgetto(s);
    EXPECT_EQ(m.P().Generale(GenTitolo).ToText(), "kept");
}

// The title an open gives: a file's name without its last extension, or the title a complete file
// holds when the file is named after that title; the last-project file's own title as it was
// typed, a project extension at its end included.
TEST_F(OpenFlow, TheTitleComesFromTheFileNameOrTheLastProjectFile)
{
    struct Case
    {
        const char* stored;
        const char* file; // empty: the last-project file
        const char* title;
    };
    // Characters a file name cannot hold become one underscore each, so "C:\D" is matched by
    // "C__D.tarvo" and comes back in its stored form. The QMT file of the same kind gives its bare
    // name "A_B test". In "Box 1.5" the ".5" is not taken for an extension. "n.tarvo" loses its
    // ending when opened as a named file, while the last-project file keeps such an ending.
    for (const Case c :
         {Case{"Box 1.5", "Box 1.5.tarvo", "Box 1.5"}, Case{"A/B test", "A_B test.tarvo", "A/B test"},
          Case{"C:\\D", "C__D.tarvo", "C:\\D"}, Case{"A/B test", "A_B test.qmt", "A_B test"},
          Case{"Stored", "Other.tarvo", "Other"}, Case{"n.tarvo", "n.tarvo", "n"}, Case{"x.qmt", "", "x.qmt"},
          Case{"n.TARVO", "", "n.TARVO"}, Case{"Box 1.5", "", "Box 1.5"}, Case{"A/B test", "", "A/B test"}}) {
        SCOPED_TRACE(std::string(c.stored) + " in " + c.file);
        m.P().Generale(GenTitolo) = Variant::Text(c.stored);
        // The last-project title rule hangs on the path, since this file too is opened with
        // OpenSilently here.
        const QString path = *c.file == 0 ? LastProjectPath(folders) : Path(c.file);
        if (GetExtension(path) == ".qmt")
            SavedQmt(c.file);
        else
            ASSERT_TRUE(SalvaTARVO(s.files, path, m.P(), m.state.CurveAltoparlanti));
        m.P().Generale(GenTitolo) = Variant::Text("other");
        ASSERT_TRUE(OpenSilently(path));
        EXPECT_EQ(m.P().Generale(GenTitolo).ToText(), c.title);
        EXPECT_EQ(plate.text, c.title);
    }
}

TEST_F(OpenFlow, DateNumberOfWaysAndReferenceFrequencyAreCompletedOnOpening)
{
    struct Case
    {
        Variant date;
        Variant midrangeRe;
        Variant reference;
        int ways;
        bool fileTime; // the file's time; else `now` for a text that is no date
        double referenceAfter;
    };
    const Variant noDate = Variant::Text("no date");
    // A midrange Re of 0 or an empty one gives 2 ways, 4.5 gives 3. A reference frequency of 0 or
    // an empty one becomes 3500, while 2000 is kept. An empty date takes the file's time, a text
    // that is no date takes the present one.
    const Case cases[] = {
        {Variant(), Variant::Single(0), Variant::Single(0), 2, true, 3500},
        {noDate, Variant(), Variant(), 2, false, 3500},
        {noDate, Variant::Single(4.5f), Variant::Single(2000), 3, false, 2000},
    };
    for (const Case& c : cases) {
        // Starts each case from the same project, because the open before it has replaced the one
        // in memory.
        DesignedProject();
        m.P().Generale(GenData) = c.date;
        m.P().Altoparlante(1).Parametro(ParRe) = c.midrangeRe;
        m.P().Generale(GenFrequenzaRiferimento) = c.reference;
        const QString path = SavedTarvo("case.tarvo");
        // One second earlier, to leave room for a clock or a stored time with coarser steps.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        ASSERT_TRUE(OpenSilently(path));
        const Progetto& p = m.P();
        EXPECT_EQ(p.Generale(GenNumeroVie).ToInteger(), c.ways);
        // Asserted first, because the comparisons below read the value as a date.
        ASSERT_EQ(p.Generale(GenData).kind(), Variant::Kind::Date);
        if (c.fileTime)
            EXPECT_EQ(p.Generale(GenData).AsDate(), QFileInfo(path).lastModified());
        else
            EXPECT_GE(p.Generale(GenData).AsDate(), before);
        EXPECT_EQ(p.Generale(GenFrequenzaRiferimento).ToDouble(), c.referenceAfter);
    }
    // A stored date is read as such.
    DesignedProject();
    m.P().Generale(GenData) = Variant::Date(QDateTime(QDate(2021, 3, 4), QTime(0, 0)));
    ASSERT_TRUE(OpenSilently(SavedTarvo("dated.tarvo")));
    EXPECT_EQ(m.P().Generale(GenData).AsDate().date(), QDate(2021, 3, 4));
}

// A file whose stored vertical angle is not the one its heights give (110 and 100 cm at 100 cm give
// -5.74 degrees) opens with the heights' angle, the one its curves are computed for, in the project
// and in the results window's box.
TEST_F(OpenFlow, AStoredVerticalAngleUnlikeTheHeightsOpensAsTheHeightsGiveIt)
{
    const double heightsAngle = RadiantiGradi(std::asin(-0.1));
    // A reference to the live project: the changes below are what SavedTarvo writes, and an open
    // later replaces the contents behind it.
    Progetto& p = m.P();
    p.Sistema.Valore(SisAltezzaAscolto) = Variant::Integer16(100);
    p.Sistema.Valore(SisAngoloVerticale) = Variant::Integer16(0);
    // The list is built whole before the first round, so below.tarvo is saved with the angle 0 set
    // above, before opening the fixture file replaces the project.
    for (const QString& path :
         {QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/angle-unlike-heights.qmt"), SavedTarvo("below.tarvo")}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(OpenSilently(path));
        EXPECT_NEAR(m.P().Sistema.Valore(SisAngoloVerticale).ToDouble(), heightsAngle, 1e-4);
        ASSERT_NE(results.Window(), nullptr);
        const NumberBox* box = ControlsOf(*results.Window()).txtAngolo_Verticale_mic;
        // An empty box would read as 0, far from -5.74, and so fails the check too.
        EXPECT_NEAR(box->Value().value_or(0), heightsAngle, 1e-4);
    }
}

TEST_F(OpenFlow, CompleteFileDriverWithoutReGetsNoCurvesAndLeavesTheStoreAlone)
{
    m.P().Altoparlante(1).Parametro(ParRe) = Variant::Single(0);
    const QString path = SavedTarvo("two.tarvo");
    // Marked after the save, so the file does not hold the 42. Finding it again after the open
    // shows that the curves of a driver without Re are not written to the store at all, neither
    // read in nor cleared.
    m.state.CurveAltoparlanti(1).Valore(0)(10) = 42.0f;
    ASSERT_TRUE(OpenSilently(path));
    const DatiAltoparlante& midrange = m.P().Altoparlante(1);
    EXPECT_EQ(midrange.CurveDisponibili, RecordFalse);
    EXPECT_EQ(midrange.RispostaPresente, RecordFalse);
    EXPECT_EQ(midrange.ImpedenzaPresente, RecordFalse);
    EXPECT_EQ(m.state.CurveAltoparlanti(1).Valore(0)(10), 42.0f);
    // The driver beside it still gets its curves, so one driver without Re does not hold up the
    // others.
    EXPECT_NE(m.P().Altoparlante(0).CurveDisponibili, RecordFalse);
}

TEST_F(OpenFlow, AFileThatIsNotTakenLeavesTheProjectAndItsWindowsAsTheyWere)
{
    // A project is opened first so that there are windows and a current file name that a refusal
    // could disturb.
    ASSERT_TRUE(OpenSilently(SavedTarvo("open.tarvo")));
    const QString tarvo = SavedTarvo("good.tarvo");
    const QByteArray good = ReadFileBytes(tarvo);

    const QString newer = Path("newer.tarvo");
    // Only the quoted version in the first line is exchanged; the rest, from its line end on, is
    // that of the good file.
    ASSERT_TRUE(WriteFileBytes(newer, "\"2.01\"" + good.mid(good.indexOf("\r\n"))));
    const QString shortFile = Path("short.tarvo");
    ASSERT_TRUE(WriteFileBytes(shortFile, good.left(good.size() / 2)));
    const QString text = Path("notes.txt");
    // The bytes of a good project under another extension, so the extension alone decides.
    ASSERT_TRUE(WriteFileBytes(text, good));
    const QString locked = Path("locked.qmt");
    ASSERT_TRUE(SalvaQMT(s.files, locked, m.P()));
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    const bool lockedReadable = QFile(locked).open(QIODevice::ReadOnly); // as root it is

    struct Case
    {
        const char* name;
        QString path;
        bool cancelSections;
    };
    for (const Case& c :
         {Case{"cancelled dialog", QString(), false}, Case{"missing", Path("none.qmt"), false},
          Case{"other extension", text, false}, Case{"unopenable", locked, false}, Case{"newer version", newer, false},
          Case{"short", shortFile, false}, Case{"sections cancelled", tarvo, true}}) {
        SCOPED_TRACE(c.name);
        if (c.path == locked && lockedReadable)
            continue;
        // Set anew in each round because the answer depends on the case: the last one takes a good
        // file and turns it down only at the section choice.
        modal.work = [&](QDialog& d) { c.cancelSections ? d.reject() : PressOk(d); };
        const Progetto before = m.P();
        const auto windowsBefore = Windows();
        const QString fileBefore = m.state.FileProgettoCorrente;
        // A blank snapshot is planted before each attempt. That it equals the open project
        // afterwards shows that the snapshot is taken anew even when nothing is opened.
        SetUndoSnapshot(m.state, Progetto{});
        // A marker: any write to the title plate during a refused open would replace it.
        plate.text = "untouched";
        EXPECT_FALSE(Open(c.path));
        EXPECT_TRUE(m.P() == before);
        EXPECT_TRUE(m.state.CopiaProgetto == before);
        EXPECT_EQ(Windows(), windowsBefore);
        EXPECT_EQ(m.state.FileProgettoCorrente, fileBefore);
        EXPECT_EQ(plate.text, "untouched");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(OpenFlow, PartialImportTakesTheChosenSectionsAndAKeptDriverKeepsItsCurves)
{
    ASSERT_TRUE(OpenSilently(SavedTarvo("open.tarvo")));
    const Progetto before = m.P();
    const DriverCurveSet curvesBefore = m.state.CurveAltoparlanti;

    // Another project in the file: other drivers, another room volume.
    for (int w = 0; w < WayCount; ++w) {
        m.P().Altoparlante(w).Parametro(ParNome) = Variant::Text(QStringLiteral("file driver %1").arg(w));
        m.P().Altoparlante(w).Parametro(ParRe) = Variant::Single(4.0f);
    }
    m.P().Sistema.Valore(SisVolumeAmbiente) = Variant::Single(77.0f);
    DriverCurveSet fileCurves = m.state.CurveAltoparlanti;
    // Marks the file's curves with 11, 12 and so on by driver, values that tell them from the
    // curves in memory.
    for (int w = 0; w < WayCount; ++w)
        fileCurves(w).Valore(0)(100) = 11.0f + static_cast<float>(w);
    const QString path = Path("other.tarvo");
    ASSERT_TRUE(SalvaTARVO(s.files, path, m.P(), fileCurves));
    // The file now holds the other project, and memory goes back to the first one, curves
    // included, before the import.
    m.P() = before;
    m.state.CurveAltoparlanti = curvesBefore;

    // The whole-system box comes first; the two clicks after it then take the first driver and the
    // room out of the import.
    modal.work = [](QDialog& d) {
        auto& dialog = static_cast<frmSceltaSezioni&>(d);
        dialog.chkSistemaCompleto->click();
        dialog.chkAltoparlante[0]->click(); // keep the open project's tweeter
        dialog.chkAmbiente->click();        // and its room
        dialog.cmdOk_Click();
    };
    ASSERT_TRUE(Open(path));
    const Progetto& p = m.P();
    EXPECT_EQ(p.Altoparlante(0).Parametro(ParNome), before.Altoparlante(0).Parametro(ParNome));
    // The kept driver has its old curve set whole, without the 11 the file holds for it.
    EXPECT_TRUE(m.state.CurveAltoparlanti(0) == curvesBefore(0));
    for (int w = 1; w < WayCount; ++w) {
        EXPECT_EQ(p.Altoparlante(w).Parametro(ParNome).ToText(), QStringLiteral("file driver %1").arg(w));
        // Driver 1 must show 12 at this point: the file's own curves come in with the driver and
        // are not computed again.
        EXPECT_EQ(m.state.CurveAltoparlanti(w).Valore(0)(100), 11.0f + static_cast<float>(w));
    }
    EXPECT_EQ(p.Sistema.Valore(SisVolumeAmbiente), before.Sistema.Valore(SisVolumeAmbiente));
    // The title follows the file name even when only some sections are taken.
    EXPECT_EQ(p.Generale(GenTitolo).ToText(), "other");
}

TEST_F(OpenFlow, FileOpenCommandClearsTheModifiedFlagOnlyWhenAProjectWasInstalled)
{
    ProjectFileCommands commands;
    RecordingOpener opener;
    LinkOpener links{opener, messages, m.language};
    // The command works on the project through s, so the attachment has to come before
    // FileOpenCommand.
    commands.Attach(s, links);
    for (const bool cancelled : {true, false}) {
        // Set in both rounds, so a cleared flag can only be the command's doing: a cancelled
        // choice leaves it true, an installed project turns it false.
        m.state.ProgettoModificato = true;
        chooser.answer = cancelled ? QString() : SavedQmt("Box.qmt");
        commands.FileOpenCommand();
        EXPECT_EQ(m.state.ProgettoModificato, cancelled);
    }
}
