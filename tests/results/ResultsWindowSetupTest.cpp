/*
 * Checks what building and unloading the results window does to the engine's four graph stores and
 * to their preset files. The tests read and change the stores through the test engine, not through
 * the window. Settings are followed through a round trip: one window is built, the stores are
 * changed, Form_Unload writes the presets, and a second window reads them and puts its own fixed
 * choices on top. The last tests follow the window's lifetime under ResultsWindowOnDemand, where
 * unloading and deleting are separate steps.
 */
#include "engine/CurvaGrafico.h"
#include "graphs/bode/BodeGraph.h"
#include "results/FormCaricato.h"
#include "results/ResultsWindowFixture.h"
#include "results/ResultsWindowOnDemand.h"
#include "support/WindowPeer.h"
#include "widgets/QtColour.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>

namespace {

// Counts CR LF pairs, so a last line without one is left out: "a\r\nb" gives 1. A file that cannot
// be opened gives -1, which keeps a missing preset apart from an empty one, which gives 0.
int LineCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("\r\n"));
}

// The expected settings of one curve. The lower end and the range are kept apart: -180 with a
// range of 360 reaches up to 180.
struct CurveRow
{
    int curve;
    const char* unit;
    bool autoscale;
    float yMin, yRange, yMinStep, yMaxStep;
    GraphColour colour;
    bool visible;
};

// The trace names the graph and the curve, because every failure is reported from the same lines
// of this helper. The checks are EXPECTs, so one wrong value does not hide the others.
void ExpectCurves(const BodeCurveStore& graph, std::initializer_list<CurveRow> rows, const char* name)
{
    for (const CurveRow& r : rows) {
        SCOPED_TRACE(testing::Message() << name << " curve " << r.curve);
        const BodeCurve& c = graph.Curve(r.curve);
        EXPECT_EQ(graph.CurveUDM(r.curve), QString::fromLatin1(r.unit));
        EXPECT_EQ(graph.CurveAutoscale(r.curve), r.autoscale);
        EXPECT_FLOAT_EQ(graph.CurveYMin(r.curve), r.yMin);
        EXPECT_FLOAT_EQ(graph.CurveYRange(r.curve), r.yRange);
        EXPECT_FLOAT_EQ(c.YMinStep, r.yMinStep);
        EXPECT_FLOAT_EQ(c.YMaxStep, r.yMaxStep);
        EXPECT_EQ(graph.CurveColor(r.curve), r.colour);
        EXPECT_EQ(graph.CurveVisible(r.curve), r.visible);
    }
}

// The temporary home holds no presets yet, so all values here come from the window's own set-up.
TEST_F(ResultsWindowTest, FirstStartSetsEveryCurveOfTheFourGraphsUp)
{
    auto window = Create();
    const BodeCurveStore& response = t.response;
    ExpectCurves(response,
                 {{0, "dB", false, 60, 50, 1, 5, 0x006600, true},
                  {4, "dB", false, 60, 50, 1, 5, 0x999900, true},
                  {8, "dB", false, 60, 50, 1, 5, 0xDD0000, true},
                  {12, "dB", false, 60, 50, 1, 5, 0x0000CC, true},
                  {16, "dB", false, 60, 50, 1, 5, 0xAA00AA, false},
                  {17, "dB", false, 60, 50, 1, 5, 0x0055AA, false},
                  {18, "dB", false, 60, 50, 1, 5, 0xAAAAFF, false}},
                 "response");
    for (int curve : {1, 2, 3, 5, 6, 7, 9, 10, 11, 13})
        EXPECT_FALSE(response.CurveVisible(curve)) << curve;
    for (int curve = 0; curve < 19; ++curve) {
        EXPECT_TRUE(response.CurvePermanent(curve)) << curve;
        EXPECT_TRUE(t.impedance.CurvePermanent(curve)) << curve;
    }
    // The permanent curves are 0 to 18, so 19 is the first index past them.
    EXPECT_FALSE(response.CurvePermanent(19));
    EXPECT_TRUE(response.EnableCurveSmoothing(CurvaGrafico::TotalInRoom));
    EXPECT_EQ(response.ScaleCurve(0), 12);

    ExpectCurves(t.impedance,
                 {{2, "ohm", false, 2, 20, 1, 2, 0x006600, false},
                  {6, "ohm", false, 2, 20, 1, 2, 0x999900, false},
                  {10, "ohm", false, 2, 20, 1, 2, 0xDD0000, false},
                  {14, "ohm", false, 2, 20, 1, 2, 0x0000CC, true},
                  {15, "deg", false, -180, 360, 5, 45, 0x006600, true}},
                 "impedance");
    for (int curve : {0, 1, 3, 4, 5, 7, 8, 9, 11})
        EXPECT_FALSE(t.impedance.CurveVisible(curve)) << curve;
    // The impedance graph has two scales in use: the first follows the ohm curve 14, the second
    // the degree curve 15, the two curves that start visible.
    EXPECT_EQ(t.impedance.ScaleCurve(0), 14);
    EXPECT_EQ(t.impedance.ScaleCurve(1), 15);

    // Curve 12 is the one row in this test with autoscale on; in the response graph the same curve
    // has a fixed scale.
    ExpectCurves(
        t.fine,
        {{12, "dB", true, 5, 5, 0.1f, 1, 0x0000CC, true}, {13, "deg", false, -180, 360, 5, 45, 0x006600, false}},
        "fine");
    EXPECT_TRUE(t.fine.CurvePermanent(12));
    EXPECT_TRUE(t.fine.EnableCurveScale(12));
    EXPECT_EQ(t.fine.ScaleCurve(0), 12);

    EXPECT_TRUE(t.polar.CurvePermanent(0));
    EXPECT_EQ(t.polar.CurveColor(0), 0x0000CC);
    EXPECT_TRUE(t.polar.CurveVisible(0));
    EXPECT_EQ(t.polar.CurveWidth(0), 1);
    EXPECT_FALSE(response.RangeEnabled());
    EXPECT_EQ(response.RangeColor(), 255);
    EXPECT_FALSE(t.polar.RangeEnabled());
    EXPECT_EQ(t.polar.RangeColor(), 255);

    // The graphs were created anew, so the curves no caption names keep the language's default.
    EXPECT_EQ(response.CurveCaption(19), QStringLiteral("LS200 19"));
    // The fine graph is hidden until its scale is chosen.
    EXPECT_TRUE(window->BodeGraph1(2).isHidden());
}

// Building a window sets the graphs up anew, so the changed values can reach the second window
// only by way of the files.
TEST_F(ResultsWindowTest, UnloadWritesTheFourPresetsAndTheirSettingsComeBack)
{
    {
        auto window = Create();
        t.response.SetCurveColor(4, 0x123456);
        t.response.SetGridStyle(3);
        t.response.SetCurveVisible(16, true);
        t.response.SetBackColor(0x203040);
        t.fine.SetEnableCurveScale(12, false);
        t.polar.SetCurveColor(0, 0x00AA00);
        // Called while the window still lives; the block then destroys it before the next one is
        // built.
        window->Form_Unload();
    }
    // The counts pin the layout of the files: the three Bode graphs write equally long presets,
    // the polar graph a shorter one. A setting added to or dropped from a preset shows up here.
    EXPECT_EQ(LineCount(Preset("grafon0.prs")), 716);
    EXPECT_EQ(LineCount(Preset("grafon1.prs")), 716);
    EXPECT_EQ(LineCount(Preset("grafon2.prs")), 716);
    EXPECT_EQ(LineCount(Preset("grafon10.prs")), 158);

    auto window = Create();
    EXPECT_EQ(t.response.CurveColor(4), 0x123456);
    EXPECT_EQ(t.response.GridStyle(), 3);
    EXPECT_TRUE(t.response.CurveVisible(16));
    // Whatever the fine graph's preset says, its total level takes dialog scales.
    EXPECT_TRUE(t.fine.EnableCurveScale(12));
    // Two restored colours must also reach widgets outside the graphs: the response graph's
    // background goes to picGraph1, and the colour of polar curve 0 to the text of lblFRef.
    EXPECT_EQ(FromQColor(ControlsOf(*window).picGraph1->palette().color(QPalette::Window)), 0x203040);
    EXPECT_EQ(FromQColor(ControlsOf(*window).lblFRef->palette().color(QPalette::WindowText)), 0x00AA00);
}

// Presets written while the dialogs offered no colours must not take them away again.
TEST_F(ResultsWindowTest, EveryGraphOffersItsColoursButNotItsTitleWhateverItsPresetSays)
{
    {
        auto window = Create();
        for (BodeCurveStore* graph : {&t.response, &t.impedance, &t.fine}) {
            // The presets must hold the opposite of what the next window is to show; otherwise the
            // checks below would pass on the defaults alone.
            graph->SetEnableColorsChange(false);
            graph->SetEnableCurvesColorChange(false);
        }
        t.polar.SetEnableColorsChange(false);
        t.polar.SetEnableCurvesColorChange(false);
        window->Form_Unload();
    }
    auto window = Create();
    for (const BodeCurveStore* graph : {&t.response, &t.impedance, &t.fine}) {
        SCOPED_TRACE(graph == &t.response ? "response" : graph == &t.impedance ? "impedance" : "fine");
        EXPECT_TRUE(graph->EnableColorsChange());
        EXPECT_TRUE(graph->EnableCurvesColorChange());
        EXPECT_FALSE(graph->EnableTitleChange());
        EXPECT_FALSE(graph->EnableCurvesCaptionChange());
    }
    EXPECT_TRUE(t.polar.EnableColorsChange());
    EXPECT_TRUE(t.polar.EnableCurvesColorChange());
    EXPECT_FALSE(t.polar.EnableTitleChange());
    EXPECT_FALSE(t.polar.EnableScaleChange());
    // Of the scales only the fine graph's total level opens, and with it the frequency axis.
    for (int curve = 0; curve < BodeCurveStore::NumberOfCurves; ++curve) {
        EXPECT_FALSE(t.response.EnableCurveScale(curve)) << curve;
        EXPECT_FALSE(t.impedance.EnableCurveScale(curve)) << curve;
    }
    EXPECT_TRUE(t.fine.EnableCurveScale(12));
}

TEST_F(ResultsWindowTest, WithoutASettingsFolderNoPresetIsReadOrWritten)
{
    // The resolver answers every folder with an empty string, so there is no settings folder to
    // find.
    UserFolders unresolved{QStringLiteral("Tarvo"), QString(), [](int) { return QString(); }};
    // The same services as Services() gives, except for the folders.
    frmGrafici window(
        {t.state, t.engine, refresh, t.language, pictures, unresolved, shortcuts, layout, graphMenu, GraphHost{}});
    EXPECT_TRUE(t.response.PropertiesFile().isEmpty());
    window.Form_Unload();
    // An empty folder joined to the file name would leave a relative path, so a stray preset would
    // turn up in the current directory.
    EXPECT_FALSE(QFile::exists(QStringLiteral("grafon0.prs")));
}

TEST_F(ResultsWindowTest, TheWindowIsCreatedOnFirstUseClosedByUnloadAndGoneWithItsOwner)
{
    // It shows that FormCaricato answers for one window and not for the class: unloading the other
    // must leave this one loaded.
    auto other = Create(); // another instance stays loaded
    QWidget* first = nullptr;
    {
        ResultsWindowOnDemand results(Services());
        // Asked before anything needs the window, since Loaded() must be able to say no without
        // creating it.
        EXPECT_FALSE(results.Loaded());
        results.InizializzaCaptions();
        first = results.Window();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(FormCaricato(first));
        first->show();
        results.Unload();
        // The window is still read here after Unload, which hides it and lets go of it but leaves
        // the deletion to the end of results. Until then Window() returns null and creates no
        // second window.
        EXPECT_FALSE(first->isVisible());
        EXPECT_FALSE(results.Loaded());
        EXPECT_EQ(results.Window(), nullptr);
        EXPECT_EQ(results.Holder(), nullptr);
        EXPECT_TRUE(QFile::exists(Preset("grafon10.prs")));
    }
    // The window was deleted with its owner, so the pointer must not be dereferenced from here on.
    EXPECT_FALSE(FormCaricato(first));
    EXPECT_TRUE(FormCaricato(other.get()));
}

// A graph's cursor panel rolls up on a resize and lets the event loop turn meanwhile; a shut-down
// that comes in that turn (File, Exit from a menu a key opened) must not pull the window away
// from under the graph, which goes on with its resize once the turn returns.
TEST_F(ResultsWindowTest, AShutDownInsideAGraphsTurnOfTheEventLoopLeavesTheGraphToFinish)
{
    // A QPointer turns null when its object is deleted. It is declared outside the block so that
    // it can still be asked after the owner has gone.
    QPointer<BodeGraph> graph;
    {
        ResultsWindowOnDemand results(Services());
        frmGrafici* window = results.Window();
        window->show();
        graph = &window->BodeGraph1(0);
        // Without a visible cursor panel the resize would have nothing to roll up, and the event
        // loop would not turn inside it.
        graph->SetCursorVisible(true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(graph->CursorVisible());
        bool unloaded = false;
        // Queued, the call waits for the next turn of the event loop instead of running at once,
        // and that turn comes inside the resize below.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                results.Unload();
                unloaded = true;
            },
            Qt::QueuedConnection);
        graph->resize(graph->width() - 10, graph->height());
        // The test runs no event loop of its own after queuing the call, so a true value proves
        // that the shut-down came during the resize. Without that the checks below would show
        // nothing.
        ASSERT_TRUE(unloaded);
        ASSERT_FALSE(graph.isNull());
        EXPECT_FALSE(graph->CursorVisible());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(results.Window(), nullptr);
    }
    // The graph goes with its window, once results is destroyed.
    EXPECT_TRUE(graph.isNull());
}

} // namespace
