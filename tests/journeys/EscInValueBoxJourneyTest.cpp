#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AppState.h"
#include "files/ui/frmProprieta.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/ScaleBadge.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MenuStripPanel.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>

// Esc in a filter window's value box takes back what was typed there since the last commit, and
// nothing a person confirmed meanwhile in another window: after each window's confirmed change, a
// digit typed into a box of the tweeter's filter and Esc leave the project, and the curves the
// graphs show, as the change left them. Each confirmed change also leaves the results window's
// Undo image dark, which a value stepped before it had lit: there is nothing left to take back.

class EscInValueBoxJourney : public Journey
{
public:
    using Journey::ConfirmDriverEditorField;
    using Journey::ConfirmDriversTableCell;
    using Journey::ConfirmNotesEnding;
    using Journey::ConfirmRoomVolume;
    using Journey::ConfirmUpperCrossoverFrequency;
    using Journey::InDialog;
    using Journey::Key;
    using Journey::NewProjectWithTheWizard;
    using Journey::OpenWithCtrlO;
    using Journey::Running;
    frmGrafici& Results() { return *Running().ResultsWindow().Window(); }
    QString HomeFile(const char* name) const { return m_home.filePath(QString::fromLatin1(name)); }
    DialogAnswers& Answers() { return m_answers; }
};

namespace {

// A change confirmed in one window, and the field of the project it must change. A shown scale is
// no confirmation: it takes no undo snapshot, so a step before it stays to be taken back.
struct ConfirmedChange
{
    const char* name;
    std::function<void(EscInValueBoxJourney&)> confirm;
    const char* field;
    bool snapshot = true;
};

const ConfirmedChange kConfirmedChanges[] = {
    {"the upper crossover frequency in the crossover design",
     [](EscInValueBoxJourney& j) { j.ConfirmUpperCrossoverFrequency(QStringLiteral("2600")); },
     R"(^Via\(0\)\.Z\(1\)=)"},
    {"the tweeter's Spl in the drivers table",
     [](EscInValueBoxJourney& j) {
         constexpr int kSplRow = 9;
         j.ConfirmDriversTableCell(kSplRow, 0, QStringLiteral("87"));
     },
     R"(^Altoparlante\(0\)\.Parametro\(21\)=)"},
    {"the woofer's Qts in its driver editor",
     [](EscInValueBoxJourney& j) { j.ConfirmDriverEditorField(2, ParQts, QStringLiteral("0.45")); },
     R"(^Altoparlante\(2\)\.Parametro\(17\)=)"},
    {"the room volume in the listening geometry",
     [](EscInValueBoxJourney& j) { j.ConfirmRoomVolume(QStringLiteral("60")); }, R"(^Sistema\(3\)=)"},
    {"the listening distance in the results window",
     [](EscInValueBoxJourney& j) {
         QLineEdit* box = ControlsOf(j.Results()).txtDistanza_mic[0];
         TypeWhole(box, QStringLiteral("150"));
         PressKeyIn(box, Qt::Key_Return);
     },
     R"(^Altoparlante\(0\)\.Geometria\(0\)=)"},
    {"a line added to the notes in the project properties",
     [](EscInValueBoxJourney& j) { j.ConfirmNotesEnding(QStringLiteral("Sealed box.")); }, R"(^Generale\(4\)=)"},
    {"the polar frequency in the results window",
     [](EscInValueBoxJourney& j) {
         QLineEdit* box = ControlsOf(j.Results()).txtFVert;
         TypeWhole(box, QStringLiteral("1000"));
         PressKeyIn(box, Qt::Key_Return);
     },
     R"(^Generale\(5\)=)"},
    {"the impedance switch of the results window",
     [](EscInValueBoxJourney& j) { ClickOn(ControlsOf(j.Results()).chkFlagImpedenza); }, R"(^Sistema\(\d+\)=)"},
    {"a save under a new name",
     [](EscInValueBoxJourney& j) {
         AnswerTheSaveDialogWith(j.Answers(), j.HomeFile("esc.qmt"));
         j.Key(Qt::Key_S, Qt::ControlModifier);
     },
     R"(^Generale\(0\)=)"},
    {"a new design through the wizard", [](EscInValueBoxJourney& j) { j.NewProjectWithTheWizard(); },
     R"(^Generale\(0\)=)"},
    {"an open of the saved project", [](EscInValueBoxJourney& j) { j.OpenWithCtrlO(j.HomeFile("three-way.qmt")); },
     R"(^Via\(0\)\.)"},
    // The scale is kept by the refresh itself, which shows the scale shown; last, since the fine
    // scale disables the listening fields.
    {"the fine response scale of the results window",
     [](EscInValueBoxJourney& j) { ClickOn(ControlsOf(j.Results()).lbl5dB); }, R"(^Generale\(11\)=)", false},
};

// The first value box the tweeter's filter shows.
ValueBox* FirstShownBox(frmFiltro& window)
{
    for (ValueBox* box : ControlsOf(window).txtZ)
        if (box && box->isVisible())
            return box;
    ADD_FAILURE() << "no value box shown";
    return nullptr;
}

} // namespace

TEST_F(EscInValueBoxJourney, TakesBackTheTypedDigitAndKeepsWhatEveryWindowConfirmed)
{
    StartProgram({SavedProject()});
    for (const ConfirmedChange& change : kConfirmedChanges) {
        SCOPED_TRACE(change.name);
        if (change.snapshot) {
            ValueBox* stepped = FirstShownBox(Filter(0));
            ASSERT_NE(stepped, nullptr);
            PressKeyIn(stepped, Qt::Key_Up);
            ASSERT_TRUE(ControlsOf(Results()).imgUndo->isEnabled()) << "a step lights Undo";
        }
        const Progetto before = Running().Core().State.ProgettoCorrente;
        change.confirm(*this);
        EXPECT_FALSE(ControlsOf(Results()).imgUndo->isEnabled()) << "nothing is left to take back";
        const Progetto confirmed = Running().Core().State.ProgettoCorrente;
        const QStringList changed = FieldsOf(RecordDifferences(before, confirmed));
        ASSERT_TRUE(
            std::any_of(changed.begin(), changed.end(),
                        [&change](const QString& field) {
                            return QRegularExpression(QString::fromLatin1(change.field)).match(field + u'=').hasMatch();
                        }))
            << "the change was not confirmed: " << changed.join(u' ').toStdString();
        const ShownCurveSet curves = ShownCurves(Running().Core().Engine());

        ValueBox* box = FirstShownBox(Filter(0));
        ASSERT_NE(box, nullptr);
        const QString shown = box->ShownText();
        ClickOn(box);
        QTest::keyClicks(box, QStringLiteral("7"));
        ASSERT_NE(box->ShownText(), shown);
        PressKeyIn(box, Qt::Key_Escape);

        EXPECT_EQ(box->ShownText(), shown);
        EXPECT_EQ(RecordDifferences(confirmed, Running().Core().State.ProgettoCorrente), QStringList());
        EXPECT_EQ(ShownCurveDifferences(curves, ShownCurves(Running().Core().Engine())), QStringList());
    }
    // One box only: the wizard asks whether to save the project a step changed.
    EXPECT_EQ(Answers().Seen().count(QStringLiteral("QMessageBox")), 1) << Answers().Seen().join(u' ').toStdString();
}
