#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "files/PathPieces.h"
#include "files/ui/frmProprieta.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MenuStripPanel.h"
#include "support/CurveDumpOutput.h"
#include "support/FileBytes.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A design saved and opened again is the same design. Each project the tests hold, and a two-way
// and a three-way made with the wizard, is opened, saved with no edit, saved after one edit in each
// window, and opened again. A save with no edit changes only what opening and writing set by their
// own rules, and a second save writes the same bytes; an edit changes only the edited value and
// what it determines; the reopened design has the same ways on and the same curves.

namespace {

// A project of the round trip: a file of tests/fixtures, or a design made with the wizard.
struct RoundTripProject
{
    const char* name;
    const char* fixture; // none: made with the wizard
    int ways;            // with the wizard
    const char* extension;
    const char* listeningHeight; // with the wizard: typed into the geometry dialog, or none
};

void PrintTo(const RoundTripProject& project, std::ostream* out) { *out << project.name; }

// What the readers, the open and the writers set by their own rules, in a file as the program
// saves it again: "field=before->after" of RecordDifferences, as patterns.
const char* const kSetByTheOpen[] = {
    // The title written is the file's name; the date becomes a date, of the file when empty.
    R"(^Generale\(0\)=)",
    R"(^Generale\(1\)=)",
    // A reference frequency of none becomes 3500.
    R"(^Generale\(5\)=(0|\(empty\))->3500$)",
    // The open project is open; each driver is checked by its Re, and its way's filter is used.
    R"(^Aperto=0->-1$)",
    R"(^Via\(\d\)\.FiltroUsato=0->-1$)",
    R"(^Altoparlante\(\d\)\.(Definito|RispostaPresente|ImpedenzaPresente|CurveDisponibili)=)",
    // The response scale shown is the one the project keeps.
    R"(^Generale\(11\)=)",
    // The listening geometry is computed again: every driver's paths, but the listening distance.
    R"(^Altoparlante\([12]\)\.Geometria\(0\)=)",
    R"(^Altoparlante\(\d\)\.Geometria\((6|7|8|9|10)\)=)",
};

bool MatchesAnyPattern(const QString& difference, const std::vector<QString>& patterns)
{
    for (const QString& pattern : patterns)
        if (QRegularExpression(pattern).match(difference).hasMatch())
            return true;
    return false;
}

QStringList UnexpectedDifferences(const QStringList& differences, const std::vector<QString>& patterns)
{
    QStringList left;
    for (const QString& difference : differences)
        if (!MatchesAnyPattern(difference, patterns))
            left << difference;
    return left;
}

} // namespace

class RoundTrip : public Journey, public testing::WithParamInterface<RoundTripProject>
{
protected:
    RoundTrip()
    {
        // The question to write over the saved file: Yes; any other box is kept and answered No.
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            const bool replace = !m_saved.isEmpty() && box.text().startsWith(m_saved + u'\n');
            if (!replace)
                m_boxes << box.text();
            if (QAbstractButton* answer = box.button(replace ? QMessageBox::Yes : QMessageBox::No))
                ClickOn(answer);
            else
                box.close();
        });
    }

public:
    using Journey::ConfirmDriverEditorField;
    using Journey::ConfirmDriversTableCell;
    using Journey::ConfirmNotesEnding;
    using Journey::ConfirmRoomVolume;
    using Journey::ConfirmUpperCrossoverFrequency;
    using Journey::InDialog;
    using Journey::Key;
    using Journey::Running;

protected:
    // Ctrl+S with a new name typed over the proposed one.
    void SaveAs(const QString& path)
    {
        m_saved = path;
        SaveWithCtrlS(path);
    }
    // Ctrl+S with the proposed name taken, and Yes to writing over it.
    QByteArray SaveAgain()
    {
        m_answers.On(QStringLiteral("QFileDialog"), [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
        Key(Qt::Key_S, Qt::ControlModifier);
        return ReadFileBytes(m_saved);
    }
    void Open(const QString& path)
    {
        OpenWithCtrlO(path);
        EXPECT_EQ(Running().Core().State.FileProgettoCorrente, path);
    }
    Progetto ReadSaved(DriverCurveSet& curves)
    {
        Progetto project;
        EXPECT_TRUE(ReadProjectFile(Running(), m_saved, project, curves)) << m_saved.toStdString();
        return project;
    }
    // Opening the saved file again shows the design as it was before: the same ways on, the same
    // curves.
    void ExpectTheSameDesignOnceOpenedAgain(const char* when)
    {
        SCOPED_TRACE(when);
        const QString ways = WaysOn(Running().Core().State.ProgettoCorrente);
        const ShownCurveSet curves = ShownCurves(Running().Core().Engine());
        Open(m_saved);
        EXPECT_EQ(WaysOn(Running().Core().State.ProgettoCorrente), ways);
        EXPECT_EQ(ShownCurveDifferences(curves, ShownCurves(Running().Core().Engine())), QStringList());
    }

    // The file of the case: a copy of the fixture, or the wizard's design saved by Ctrl+S.
    QString MakeProject(const RoundTripProject& c)
    {
        const QString path = m_home.filePath(QString::fromLatin1(c.name) + QString::fromLatin1(c.extension));
        if (c.fixture) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + c.fixture, path));
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
            StartProgram();
            Open(path);
            return path;
        }
        StartProgram();
        m_answers.On(QStringLiteral("frmCalcoloCrossover2"), [c](QWidget& dialog) {
            auto& design = static_cast<frmCalcoloCrossover2&>(dialog);
            ControlsOf(design).cmbNumeroVie->setCurrentIndex(c.ways - 2);
            ClickOn(ControlsOf(design).cmdOk);
        });
        m_answers.On(QStringLiteral("frmSistema"), [c](QWidget& dialog) {
            auto& geometry = static_cast<frmSistema&>(dialog);
            if (c.listeningHeight)
                TypeWhole(ControlsOf(geometry).txtAltezza_mic, QString::fromLatin1(c.listeningHeight));
            ClickOn(ControlsOf(geometry).cmdOk);
        });
        NewProjectWithTheWizard();
        SaveAs(path);
        ExpectTheSameDesignOnceOpenedAgain("the wizard's design saved and opened");
        return path;
    }

    QString m_saved; // the file the saves write
    QStringList m_boxes;
};

namespace {

// One edit in one window, and the fields it may change; the first is the field it edits.
struct WindowEdit
{
    const char* name;
    std::function<bool(RoundTrip&)> edit; // false: the project shows nothing to edit there
    std::vector<QString> changes;
};

const std::vector<WindowEdit>& WindowEdits()
{
    static const std::vector<WindowEdit> edits = {
        {"the tweeter's polarity in its filter window",
         [](RoundTrip& j) {
             ClickOn(ControlsOf(*j.Running().FilterWindows().FinestraFiltro(0)).imgPolarità);
             return true;
         },
         {R"(^Altoparlante\(0\)\.Polarita=)"}},
        {"a value typed into the tweeter's filter window",
         [](RoundTrip& j) {
             ValueBox* box = ControlsOf(*j.Running().FilterWindows().FinestraFiltro(0)).SlotBox(SlotCells::Z, 1);
             if (!box->isVisible())
                 return false;
             TypeWhole(box, QStringLiteral("4.7"));
             PressKeyIn(box, Qt::Key_Return);
             return true;
         },
         {R"(^Via\(0\)\.Z\(1\)=)"}},
        {"the horizontal angle in the results window",
         [](RoundTrip& j) {
             QLineEdit* box = ControlsOf(*j.Running().ResultsWindow().Window()).txtAngolo_Orizzontale_mic[0];
             TypeWhole(box, QStringLiteral("-15"));
             PressKeyIn(box, Qt::Key_Return);
             return true;
         },
         {R"(^Sistema\(12\)=)", R"(^Altoparlante\(\d\)\.Geometria\((7|10)\)=)"}},
        {"the room volume in the listening geometry",
         [](RoundTrip& j) {
             j.ConfirmRoomVolume(QStringLiteral("60"));
             return true;
         },
         // OK stores every value of the dialog as a number: an item the file left empty too.
         {R"(^Sistema\(3\)=)", R"(^Sistema\(\d+\)=\(empty\)->0$)"}},
        {"the woofer's Spl in the drivers table",
         [](RoundTrip& j) {
             constexpr int kSplRow = 9;
             j.ConfirmDriversTableCell(kSplRow, 2, QStringLiteral("88"));
             return true;
         },
         {R"(^Altoparlante\(2\)\.Parametro\(21\)=)", R"(^Curves\(2\)$)"}},
        {"the woofer's Qts in its driver editor",
         [](RoundTrip& j) {
             j.ConfirmDriverEditorField(2, ParQts, QStringLiteral("0.45"));
             return true;
         },
         // The editor also stores the frequency its type gives Le at, where the driver had none.
         {R"(^Altoparlante\(2\)\.Parametro\(17\)=)", R"(^Curves\(2\)$)",
          R"(^Altoparlante\(2\)\.Parametro\(23\)=\(empty\)->1000$)"}},
        {"a line added to the notes in the project properties",
         [](RoundTrip& j) {
             j.ConfirmNotesEnding(QStringLiteral("Sealed box."));
             return true;
         },
         {R"(^Generale\(4\)=)"}},
        {"the upper crossover frequency in the crossover design",
         [](RoundTrip& j) {
             j.ConfirmUpperCrossoverFrequency(QStringLiteral("3000"));
             return true;
         },
         {R"(^Via\(0\)\.(Parametro\(3\)|Z\(1\))=)",
          R"(^Via\(\d\)\.(Parametro\(\d+\)|R\(\d\)|Z\(\d\)|Za\(\d\)|Zb\(\d\))=)", R"(^Altoparlante\(\d\)\.Polarita=)"}},
    };
    return edits;
}

} // namespace

TEST_P(RoundTrip, SavesOnlyWhatWasEditedAndOpensAsTheSameDesign)
{
    const RoundTripProject& c = GetParam();
    const QString project = MakeProject(c);
    DriverCurveSet fileCurves;
    Progetto file;
    ASSERT_TRUE(ReadProjectFile(Running(), project, file, fileCurves));
    if (!c.fixture) { // the listening distance the geometry dialog showed, as it showed it
        EXPECT_EQ(QString::number(file.Altoparlante(0).Geometria(GeoDistanza), 'g', 9), QStringLiteral("100"));
    }

    // Saved with no edit: only what the open and the writer set by their rules; then the same bytes.
    SaveAs(m_home.filePath(QStringLiteral("saved") + QString::fromLatin1(c.extension)));
    const QByteArray first = ReadFileBytes(m_saved);
    DriverCurveSet savedCurves;
    Progetto saved = ReadSaved(savedCurves);
    std::vector<QString> setByTheOpen(std::begin(kSetByTheOpen), std::end(kSetByTheOpen));
    if (QString::fromLatin1(c.extension) == QLatin1String(".qmt"))
        setByTheOpen.emplace_back(R"(^Generale\(4\)=)"); // the notes gain a line break at each save and open
    EXPECT_EQ(UnexpectedDifferences(RecordDifferences(file, saved), setByTheOpen), QStringList())
        << "saved with no edit";
    QStringList movedCurves;
    for (const QString& moved : CurveDifferences(fileCurves, savedCurves)) // a driver without Re has none
        if (saved.Altoparlante(moved.mid(7, 1).toInt()).Parametro(ParRe).ToDouble() > 0)
            movedCurves << moved;
    EXPECT_EQ(movedCurves, QStringList());
    EXPECT_EQ(SaveAgain(), first) << "a second save";
    EXPECT_EQ(CurveDumpOutput(m_saved), CurveDumpOutput(project));

    // One edit in each window, each saved: only the edited value and what it determines change.
    for (const WindowEdit& edit : WindowEdits()) {
        SCOPED_TRACE(edit.name);
        if (!edit.edit(*this))
            continue;
        SaveAgain();
        DriverCurveSet curves;
        const Progetto edited = ReadSaved(curves);
        const QStringList differences = RecordDifferences(saved, edited) + CurveDifferences(savedCurves, curves);
        EXPECT_TRUE(std::any_of(differences.begin(), differences.end(), [&edit](const QString& difference) {
            return MatchesAnyPattern(difference, {edit.changes.front()});
        })) << "the edit did not reach the file";
        EXPECT_EQ(UnexpectedDifferences(differences, edit.changes), QStringList());
        saved = edited;
        savedCurves = curves;
    }

    ExpectTheSameDesignOnceOpenedAgain("the edited design saved and opened");
    EXPECT_EQ(m_boxes, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Projects, RoundTrip,
    testing::Values(RoundTripProject{"FixtureQmt", "new-project.qmt", 3, ".qmt", nullptr},
                    RoundTripProject{"FixtureTarvo", "new-project.tarvo", 3, ".tarvo", nullptr},
                    RoundTripProject{"WizardTwoWayQmt", nullptr, 2, ".qmt", nullptr},
                    RoundTripProject{"WizardTwoWayTarvo", nullptr, 2, ".tarvo", nullptr},
                    RoundTripProject{"WizardThreeWayListeningBelowQmt", nullptr, 3, ".qmt", "100"},
                    RoundTripProject{"WizardThreeWayListeningBelowTarvo", nullptr, 3, ".tarvo", "100"}),
    [](const testing::TestParamInfo<RoundTripProject>& info) { return std::string(info.param.name); });
