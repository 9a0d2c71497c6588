#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "engine/AppState.h"
#include "engine/FilterSynthesis.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "support/RecordingErrorReporter.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One driver, one set of values: the driver editor opened from a panel of the crossover design
// shows the name and Re typed there, what its OK stores is what the panel then shows and what the
// design's OK designs with, and its Cancel leaves the panel as typed.

namespace {

struct PanelEdit
{
    const char* name;
    bool withProject; // F3 on a design, else Ctrl+N
    int way;
    const char* driverName;
    const char* re;
    std::vector<std::pair<int, const char*>> editorFields; // typed in the editor before its OK
    bool editorOk;                                         // else Cancel
};

void PrintTo(const PanelEdit& edit, std::ostream* out) { *out << edit.name; }

float NumberIn(QLineEdit* box) { return qobject_cast<NumberBox*>(box)->Value().value_or(-1); }

// The project with every way's ladder designed again from what it holds.
Progetto Redesigned(const Progetto& project)
{
    AppState scratch;
    scratch.ProgettoCorrente = project;
    RecordingErrorReporter reporter(scratch);
    for (int16_t way = 0; way < WayCount; ++way)
        ProgettaFiltro(scratch, reporter, way);
    return scratch.ProgettoCorrente;
}

} // namespace

class CrossoverDriverEditor : public Journey, public testing::WithParamInterface<PanelEdit>
{
protected:
    // What the editor showed when it opened, and what the panel showed once it closed.
    QString m_editorName;
    float m_editorRe = -1;
    QString m_panelName;
    QString m_panelRe;
    float m_panelReValue = -1;

    void InTheDesign(QWidget& dialog)
    {
        const PanelEdit& e = GetParam();
        auto& controls = ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog));
        TypeWhole(controls.txtAltoparlante[e.way], QString::fromUtf8(e.driverName));
        TypeWhole(controls.txtRe[e.way], QString::fromLatin1(e.re));
        m_answers.On(QStringLiteral("frmLoudspeaker"), [this, &e](QWidget& window) {
            auto& editor = static_cast<frmLoudspeaker&>(window);
            m_editorName = editor.Field(ParNome)->text();
            m_editorRe = NumberIn(editor.Field(ParRe));
            for (const auto& [parameter, text] : e.editorFields)
                TypeWhole(editor.Field(parameter), QString::fromLatin1(text));
            ClickOn(e.editorOk ? ControlsOf(editor).cmdOk : ControlsOf(editor).cmdCancel);
        });
        ClickOn(controls.imgSpeaker1[e.way]);
        m_panelName = controls.txtAltoparlante[e.way]->text();
        m_panelRe = controls.txtRe[e.way]->ShownText();
        m_panelReValue = NumberIn(controls.txtRe[e.way]);
        ClickOn(controls.cmdOk);
    }
};

TEST_P(CrossoverDriverEditor, TheEditorTakesThePanelsValuesAndThePanelShowsWhatItStored)
{
    const PanelEdit& e = GetParam();
    const QString name = QString::fromUtf8(e.driverName);
    const float re = QString::fromLatin1(e.re).toFloat();
    StartProgram();
    if (e.withProject) {
        NewProjectWithTheWizard();
        InDialog("frmCalcoloCrossover2", Qt::Key_F3, [this](QWidget& dialog) { InTheDesign(dialog); });
    } else {
        m_answers.On(QStringLiteral("frmCalcoloCrossover2"), [this](QWidget& dialog) { InTheDesign(dialog); });
        NewProjectWithTheWizard();
    }
    ASSERT_TRUE(m_answers.Seen().contains(QStringLiteral("frmLoudspeaker")));

    EXPECT_EQ(m_editorName, name);
    EXPECT_FLOAT_EQ(m_editorRe, re);
    EXPECT_EQ(m_panelName, name);
    EXPECT_FLOAT_EQ(m_panelReValue, re);
    if (!e.editorOk) {
        EXPECT_EQ(m_panelRe, QString::fromLatin1(e.re)); // as typed
    }

    const Progetto& project = Running().Core().State.ProgettoCorrente;
    EXPECT_EQ(project.Altoparlante(e.way).Parametro(ParNome).ToText(), name);
    EXPECT_FLOAT_EQ(project.Altoparlante(e.way).Parametro(ParRe).ToSingle(), re);
    // The ladders are the ones the design's frequencies and the stored Re give.
    EXPECT_EQ(RecordDifferences(Redesigned(project), project), QStringList());

    const QString path = m_home.filePath(QStringLiteral("design.qmt"));
    SaveWithCtrlS(path);
    Progetto saved;
    DriverCurveSet curves;
    ASSERT_TRUE(ReadProjectFile(Running(), path, saved, curves));
    EXPECT_EQ(saved.Altoparlante(e.way).Parametro(ParNome).ToText(), name);
    EXPECT_FLOAT_EQ(saved.Altoparlante(e.way).Parametro(ParRe).ToSingle(), re);
    // What the editor's OK stored stays; what its Cancel dropped never arrives.
    for (const auto& [parameter, text] : e.editorFields) {
        const float typed = QString::fromLatin1(text).toFloat();
        const float stored = saved.Altoparlante(e.way).Parametro(parameter).ToSingle();
        if (e.editorOk)
            EXPECT_FLOAT_EQ(stored, typed) << parameter;
        else
            EXPECT_NE(stored, typed) << parameter;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, CrossoverDriverEditor,
    testing::Values(
        PanelEdit{"NewDesignWooferEditorOk", false, 2, "W6 paper", "5.6", {{ParFs, "38"}, {ParQts, "0.36"}}, true},
        PanelEdit{"NewDesignWooferEditorCancel", false, 2, "W6 paper", "5.6", {{ParFs, "38"}}, false},
        PanelEdit{"OpenDesignTweeterEditorOk", true, 0, "T25 silk", "3.3", {{ParFs, "900"}, {ParQts, "0.5"}}, true},
        PanelEdit{"OpenDesignTweeterEditorOkUnchanged", true, 0, "T25 silk", "3.3", {}, true},
        PanelEdit{"OpenDesignTweeterEditorCancel", true, 0, "T25 silk", "3.3", {{ParFs, "900"}}, false}),
    [](const testing::TestParamInfo<PanelEdit>& info) { return std::string(info.param.name); });
