#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "files/ui/frmProprieta.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/SoftwareErrorWatch.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/CustomMenu.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/WindowPeer.h"
#include "widgets/ResultsColours.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <string>
#include <utility>

namespace {

// What the windows show of a design: the curves, the results window's switches, which ways are on.
struct ShownDesign
{
    ShownCurveSet curves;
    QString switches;
    QString ways;
};

ShownDesign DesignShownBy(Program& program)
{
    ShownDesign shown{ShownCurves(program.Core().Engine()), {}, WaysOn(program.Core().State.ProgettoCorrente)};
    if (frmGrafici* results = program.ResultsWindow().Window())
        for (QCheckBox* box : {ControlsOf(*results).chkFlagFiltro, ControlsOf(*results).chkFlagRisposta,
                               ControlsOf(*results).chkFlagImpedenza, ControlsOf(*results).chkFlagPavimento})
            shown.switches += box->isChecked() ? u'1' : u'0';
    return shown;
}

} // namespace

class NewDesignJourney : public Journey
{
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKeyIn(&Running().Strip().CustomMenu1(), key, modifiers);
    }

    // The name the save dialog proposes and the folder it starts in; the dialog is then closed.
    std::pair<QString, QString> SaveProposal()
    {
        m_proposal = {};
        m_answers.On(QStringLiteral("QFileDialog"), [this](QWidget& dialog) {
            auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(box, nullptr);
            m_proposal = {box->text(), static_cast<QFileDialog&>(dialog).directory().absolutePath()};
            dialog.close();
        });
        Key(Qt::Key_S, Qt::ControlModifier);
        return m_proposal;
    }
    std::pair<QString, QString> m_proposal;

    QString DocumentsFolder() { return QDir(Running().Core().Folders.DocumentsFolder()).absolutePath(); }
};

// A person who has a project open makes a new one and saves it: the save proposes the new
// project's title in the documents folder, never the file of the project open before.
TEST_F(NewDesignJourney, CtrlSAfterANewProjectProposesItsOwnTitleInTheDocumentsFolder)
{
    StartProgram({SavedProject()});
    m_answers.On(QStringLiteral("frmProprieta"), [](QWidget& dialog) {
        TypeOverText(static_cast<frmProprietà&>(dialog).txtNomeProgetto, QStringLiteral("TwoWay"));
        PressKey(&dialog, Qt::Key_Return);
    });
    NewProjectWithTheWizard();
    ASSERT_EQ(Running().Strip().ProjectName(), QStringLiteral("TwoWay"));

    const auto [name, folder] = SaveProposal();
    EXPECT_EQ(name, QStringLiteral("TwoWay.qmt"));
    EXPECT_EQ(folder, DocumentsFolder());
}

// The roads on which a person reaches the crossover design with no project open, from a fresh
// home with no last project.
struct NoProjectRoad
{
    const char* name;
    std::function<void(NewDesignJourney&, DialogAnswers&)> before; // what comes before F3
};

class CrossoverWithNoProject : public NewDesignJourney, public testing::WithParamInterface<NoProjectRoad>
{
public:
    using NewDesignJourney::Key;
};

// F3 and Enter make the design the open project as a completed wizard does: its curves and the
// results window's switches, no error box, the View menu and Save enabled, the default title on the
// plate and proposed by Save in the documents folder. The same design then made with the wizard
// shows the same.
TEST_P(CrossoverWithNoProject, MakesTheDesignTheOpenProjectAsTheWizardDoes)
{
    const SoftwareErrorWatch errors;
    StartProgram();
    ASSERT_EQ(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse);
    GetParam().before(*this, m_answers);
    ASSERT_EQ(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse);

    m_answers.Forget();
    Key(Qt::Key_F3);
    EXPECT_EQ(m_answers.Seen(), QStringList{QStringLiteral("frmCalcoloCrossover2")});
    EXPECT_EQ(errors.reports, QStringList());
    const Progetto& project = Running().Core().State.ProgettoCorrente;
    EXPECT_NE(project.Aperto, RecordFalse);
    const MainMenus& menus = Running().Strip().Menus();
    EXPECT_TRUE(menus.mnuFileSalvaProgetto->isEnabled());
    EXPECT_TRUE(menus.mnuMenu[MainMenus::ViewMenu]->isEnabled());
    const QString title = project.Generale(GenTitolo).ToText();
    EXPECT_EQ(Running().Strip().ProjectName(), title);
    ASSERT_NE(Running().ResultsWindow().Holder(), nullptr);
    EXPECT_TRUE(Running().ResultsWindow().Holder()->isVisible());
    const ShownDesign byF3 = DesignShownBy(Running());
    EXPECT_EQ(byF3.switches, QStringLiteral("1110"));
    EXPECT_TRUE(byF3.curves.count(QStringLiteral("response 12"))) << "no total level";
    const auto [name, folder] = SaveProposal();
    EXPECT_EQ(name, title + QStringLiteral(".qmt"));
    EXPECT_EQ(folder, DocumentsFolder());

    NewProjectWithTheWizard(); // the question to save the F3 design first is answered No
    const ShownDesign byWizard = DesignShownBy(Running());
    EXPECT_EQ(ShownCurveDifferences(byWizard.curves, byF3.curves), QStringList());
    EXPECT_EQ(byF3.switches, byWizard.switches);
    EXPECT_EQ(byF3.ways, byWizard.ways);
    EXPECT_EQ(errors.reports, QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CrossoverWithNoProject,
    testing::Values(NoProjectRoad{"AtStart", [](NewDesignJourney&, DialogAnswers&) {}},
                    NoProjectRoad{"AfterTheWizardCancelled",
                                  [](NewDesignJourney& j, DialogAnswers& answers) {
                                      answers.On(QStringLiteral("frmProprieta"),
                                                 [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Escape); });
                                      static_cast<CrossoverWithNoProject&>(j).Key(Qt::Key_N, Qt::ControlModifier);
                                      answers.On(QStringLiteral("frmProprieta"),
                                                 [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
                                  }},
                    NoProjectRoad{"AfterTheProjectProperties",
                                  [](NewDesignJourney& j, DialogAnswers&) {
                                      static_cast<CrossoverWithNoProject&>(j).Key(Qt::Key_F7);
                                  }}),
    [](const testing::TestParamInfo<NoProjectRoad>& info) { return std::string(info.param.name); });

void PrintTo(const NoProjectRoad& road, std::ostream* out) { *out << road.name; }

// The road of the issue a designer met: a two-way made with the wizard at 2500 Hz, a capacitor
// typed, saved and opened again, in either project format: the same two ways on and the same
// curves. The crossover design then shows two ways, and three asks for the midrange's Re.
class TwoWayReopened : public NewDesignJourney, public testing::WithParamInterface<const char*>
{};

TEST_P(TwoWayReopened, OpensAsTheTwoWayThatWasSaved)
{
    const SoftwareErrorWatch errors;
    StartProgram();
    m_answers.On(QStringLiteral("frmCalcoloCrossover2"), [](QWidget& dialog) {
        auto& design = static_cast<frmCalcoloCrossover2&>(dialog);
        ControlsOf(design).cmbNumeroVie->setCurrentIndex(0);
        TypeOverText(ControlsOf(design).txtFt[0], QStringLiteral("2500"));
        ClickOn(ControlsOf(design).cmdOk);
    });
    NewProjectWithTheWizard();
    ValueBox* capacitor = ControlsOf(Filter(0)).SlotBox(SlotCells::Z, 1);
    ASSERT_TRUE(capacitor->isVisible());
    TypeOverText(capacitor, QStringLiteral("6.8"));
    PressKeyIn(capacitor, Qt::Key_Return);
    const ShownDesign saved = DesignShownBy(Running());
    ASSERT_EQ(saved.ways, QStringLiteral("ways 2, on 0 2"));

    const QString path = m_home.filePath(QStringLiteral("two-way") + QString::fromLatin1(GetParam()));
    AnswerTheSaveDialogWith(m_answers, path);
    Key(Qt::Key_S, Qt::ControlModifier);
    AnswerTheOpenDialogWith(m_answers, path);
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Running().Core().State.FileProgettoCorrente, path);
    const ShownDesign opened = DesignShownBy(Running());
    EXPECT_EQ(opened.ways, saved.ways);
    EXPECT_EQ(ShownCurveDifferences(saved.curves, opened.curves), QStringList());

    // Three ways ask for the midrange's Re, then take it.
    bool refused = false;
    m_answers.On(QStringLiteral("frmCalcoloCrossover2"), [&refused](QWidget& dialog) {
        auto& design = static_cast<frmCalcoloCrossover2&>(dialog);
        EXPECT_EQ(ControlsOf(design).cmbNumeroVie->currentIndex(), 0);
        ControlsOf(design).cmbNumeroVie->setCurrentIndex(1);
        ClickOn(ControlsOf(design).cmdOk);
        refused = design.isVisible() && MarkedInvalid(*ControlsOf(design).txtRe[1]);
        TypeOverText(ControlsOf(design).txtRe[1], QStringLiteral("8"));
        ClickOn(ControlsOf(design).cmdOk);
    });
    Key(Qt::Key_F3);
    EXPECT_TRUE(refused);
    EXPECT_EQ(WaysOn(Running().Core().State.ProgettoCorrente), QStringLiteral("ways 3, on 0 1 2"));
    EXPECT_EQ(Running().Core().State.ProgettoCorrente.Altoparlante(1).Parametro(ParRe).ToDouble(), 8.0);
    EXPECT_EQ(errors.reports, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Formats, TwoWayReopened, testing::Values(".qmt", ".tarvo"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param + 1); });
