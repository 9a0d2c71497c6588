#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/frmPolarGraphPreferences.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The polar diagram's own red, as its results window gives it.
constexpr QRgb kPolarCurveRed = qRgb(204, 0, 0);

frmGrafici& Results(Program& program) { return *program.ResultsWindow().Window(); }

// How many pixels of the polar tab's graph, as it is drawn on the screen, carry the curve's red.
int PolarCurvePixels(Program& program)
{
    frmGrafici& window = Results(program);
    ClickOn(ControlsOf(window).imgTab[1]);
    const QImage shown = window.pgrpVerticale().grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, y) == kPolarCurveRed ? 1 : 0;
    ClickOn(ControlsOf(window).imgTab[0]);
    return count;
}

// The total response and the total impedance, as the engine left them in the graphs.
std::vector<float> Totals(Program& program)
{
    const ResultGraphs& graphs = program.Core().Engine().Graphs;
    std::vector<float> values;
    for (int point = 0; point <= graphs.Response.Points(); ++point) {
        values.push_back(graphs.Response.Curves(CurvaGrafico::TotalLevel, point));
        values.push_back(graphs.Impedance.Curves(CurvaGrafico::TotalImpedanceModulus, point));
    }
    return values;
}

// The largest difference between two sets of totals, in their own units (dB, ohm).
float LargestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    float largest = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

// Curves computed from one state by different roads differ by rounding alone.
constexpr float kSameCurve = 0.001f;

} // namespace

// A designer with a project open starts a new one from the wizard's proposals: the polar tab
// shows the diagram at the proposed crossover frequency, and shows it again after a restart.
TEST_F(Journey, ANewProjectShowsItsPolarDiagramAndSoDoesTheNextStart)
{
    const QString project = SavedProject();
    StartProgram({project});
    m_answers.Forget();
    NewProjectWithTheWizard(); // the question whether to save first is answered No
    ASSERT_EQ(m_answers.Seen(), (QStringList{"QMessageBox", "frmProprieta", "frmCalcoloCrossover2", "frmSistema"}));

    for (const char* when : {"after the wizard", "after a restart"}) {
        SCOPED_TRACE(when);
        const frmGrafici& window = Results(Running());
        EXPECT_EQ(ControlsOf(window).txtFVert->ShownText(), QStringLiteral("3500"));
        EXPECT_GT(PolarCurvePixels(Running()), 0);
        EXPECT_NE(ControlsOf(window).lblFRef->text(), FormatDecimals(0.0, 2));
        ExitProgram();
        StartProgram(); // the last project comes back
    }
}

// The polar curve's visibility as the polar graph's settings file keeps it (its line 22).
QByteArray StoredPolarCurveVisibility(const QString& settingsFile)
{
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    return lines.size() > 21 ? lines[21].trimmed() : QByteArray();
}

class PolarCurveJourney : public Journey
{
protected:
    // The properties button of the polar diagram's toolbox, the curve's tick taken away and OK.
    void HideThePolarCurveInItsPropertiesDialog()
    {
        frmGrafici& window = Results(Running());
        ClickOn(ControlsOf(window).imgTab[1]);
        m_answers.On(QStringLiteral("frmPolarGraphPreferences"), [](QWidget& dialog) {
            auto& preferences = static_cast<frmPolarGraphPreferences&>(dialog);
            ClickOn(preferences.Row(0)->ChkCurva);
            ClickOn(preferences.Command1);
        });
        auto* toolbox = window.pgrpVerticale().findChild<ToolboxStrip*>();
        ASSERT_NE(toolbox, nullptr);
        ClickOn(toolbox, toolbox->ButtonRect(GraphToolbox::PropertiesButton).center());
        Settle();
        ClickOn(ControlsOf(window).imgTab[0]);
        ASSERT_EQ(m_answers.Seen().back(), QStringLiteral("frmPolarGraphPreferences"));
    }

    void Open(const QString& path)
    {
        AnswerTheOpenDialogWith(m_answers, path);
        PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_O, Qt::ControlModifier);
    }
};

// A polar curve the user hid in its properties dialog stays hidden when every window is refreshed
// (an undo, a project opened) and after a restart. A new project shows it again: its crossover
// design empties the polar box before the project has a reference frequency, and then gives it one.
TEST_F(PolarCurveJourney, ACurveTheUserHidStaysHiddenUntilANewProject)
{
    const QString project = SavedProject();
    StartProgram({project});
    ASSERT_GT(PolarCurvePixels(Running()), 0);
    HideThePolarCurveInItsPropertiesDialog();
    EXPECT_EQ(PolarCurvePixels(Running()), 0);

    PressKeyIn(ControlsOf(Filter(1)).txtZ[1], Qt::Key_Up); // a step offers the undo
    ClickOn(ControlsOf(Results(Running())).imgUndo);
    EXPECT_EQ(PolarCurvePixels(Running()), 0) << "after an undo";
    Open(project);
    EXPECT_EQ(PolarCurvePixels(Running()), 0) << "after the project was opened again";
    ExitProgram();
    const QString settings = m_home.filePath(QStringLiteral("appdata/Velto/Tarvo/grafon10.prs"));
    EXPECT_EQ(StoredPolarCurveVisibility(settings), QByteArray("#FALSE#"));
    StartProgram();
    EXPECT_EQ(PolarCurvePixels(Running()), 0) << "after a restart";

    NewProjectWithTheWizard();
    EXPECT_EQ(ControlsOf(Results(Running())).txtFVert->ShownText(), QStringLiteral("3500"));
    EXPECT_GT(PolarCurvePixels(Running()), 0) << "after a new project";
    ExitProgram();
    EXPECT_EQ(StoredPolarCurveVisibility(settings), QByteArray("#TRUE#"));
}

// Undo takes the project back to its last confirmed state: a switch or a listening position
// confirmed after the last commit stays as shown, the value stepped since goes, and the curves are
// those of what the window shows.
struct UndoCase
{
    const char* change;
    std::function<void(frmGrafici&)> make;
    std::function<QString(frmGrafici&)> shown;
};

void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.change; }

class UndoJourney : public Journey, public testing::WithParamInterface<UndoCase>
{};

TEST_P(UndoJourney, TakesBackTheStepAndKeepsTheConfirmedSwitchOrField)
{
    const UndoCase& c = GetParam();
    const QString project = SavedProject();
    StartProgram({project});
    frmGrafici& window = Results(Running());
    const QString committedShown = c.shown(window);
    const std::vector<float> committedTotals = Totals(Running());

    c.make(window);
    const QString confirmedShown = c.shown(window);
    ASSERT_NE(confirmedShown, committedShown);
    const std::vector<float> confirmedTotals = Totals(Running());
    ASSERT_GT(LargestDifference(confirmedTotals, committedTotals), 100 * kSameCurve);
    PressKeyIn(ControlsOf(Filter(1)).txtZ[1], Qt::Key_Up); // a step takes no snapshot and offers the undo
    ASSERT_GT(LargestDifference(Totals(Running()), confirmedTotals), 100 * kSameCurve);
    ASSERT_TRUE(ControlsOf(window).imgUndo->isEnabled());
    ClickOn(ControlsOf(window).imgUndo);

    EXPECT_EQ(c.shown(window), confirmedShown);
    EXPECT_LT(LargestDifference(Totals(Running()), confirmedTotals), kSameCurve);
    // The curves are those of what the window shows: committing the listening position as shown
    // computes them anew from the boxes and the switches, and finds them as they are.
    const std::vector<float> afterUndo = Totals(Running());
    PressKeyIn(ControlsOf(window).txtAngolo_Orizzontale_mic[0], Qt::Key_Return);
    EXPECT_LT(LargestDifference(Totals(Running()), afterUndo), kSameCurve);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoJourney,
    testing::Values(UndoCase{
                        "ImpedanceSwitch", [](frmGrafici& w) { ClickOn(ControlsOf(w).chkFlagImpedenza); },
                        [](frmGrafici& w) { return QString::number(ControlsOf(w).chkFlagImpedenza->isChecked()); }},
                    UndoCase{"HorizontalAngle",
                             [](frmGrafici& w) {
                                 QLineEdit* box = ControlsOf(w).txtAngolo_Orizzontale_mic[0];
                                 box->setFocus();
                                 box->selectAll();
                                 QTest::keyClicks(box, QStringLiteral("-45"));
                                 PressKeyIn(box, Qt::Key_Return);
                             },
                             [](frmGrafici& w) { return ControlsOf(w).txtAngolo_Orizzontale_mic[0]->ShownText(); }}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.change); });

// The listening-geometry dialog's OK states the listening position in the graph titles once and
// recomputes once: between one OK's traces and the next the history fades one step for each.
TEST_F(Journey, TheListeningGeometryOkFadesTheHistoryOneStepForTheTitlesAndOneForTheCurves)
{
    const QString project = SavedProject();
    StartProgram({project});
    const BodeView& response = Results(Running()).BodeGraph1(0).View();
    // The first OK may bring the dialog's own way of writing the position into the boxes.
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F4);
    ASSERT_EQ(m_answers.Seen().back(), QStringLiteral("frmSistema"));
    const int before = response.Fade();
    ASSERT_GT(before, 3);
    PressKeyIn(&Running().Strip().CustomMenu1(), Qt::Key_F4);
    EXPECT_EQ(before - response.Fade(), 2);
}
