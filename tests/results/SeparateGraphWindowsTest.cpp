#include "engine/EnvironmentIndex.h"
#include "engine/Recompute.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowFixture.h"
#include "results/SeparateGraphWindows.h"
#include "results/SeparateWindowGeometry.h"
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/KeyboardLanding.h"
#include "widgets/UncoveredPart.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRectF>
#include <QTest>

namespace {

TEST(SeparateWindowGeometry, PictureBoxAndPolarBoxFollowTheInnerSize)
{
    EXPECT_EQ(SeparateGraphBoxPlace(5000, 3000), (TwipsRect{120, 480, 4760, 2400}));
    EXPECT_EQ(SeparateGraphBoxPlace(200, 500), (TwipsRect{120, 480, 0, 0})) << "never a negative size";

    const TwipsSize microphone{2860, 1000};
    const TwipsSize reference{2860, 1290};
    // A square diagram at the graph's top left, as large as the graph's shorter side allows.
    const DiagramBoundsAt square = [](int width, int height) {
        const int side = std::min(width, height) - 200;
        return side > 0 ? QRectF(0, 0, side, side) : QRectF();
    };
    const ToolboxAt none = [](int) { return QRectF(); };
    const PolarBoxPlaces small = SeparatePolarBoxPlace(800, 600, microphone, reference, square, none);
    EXPECT_EQ(small.graph, (TwipsRect{0, 0, 1000, 1000})) << "held at 1000";
    EXPECT_EQ(small.reference, (TwipsRect{800 - 2860 - 60, 600 - 1290 - 60, 2860, 1290})) << "cut off, not moved";
    const PolarBoxPlaces large = SeparatePolarBoxPlace(6000, 5000, microphone, reference, square, none);
    EXPECT_EQ(large.reference, (TwipsRect{3080, 3650, 2860, 1290}));
    EXPECT_EQ(large.microphone, (TwipsRect{3080, 3650 - 60 - 1000, 2860, 1000}));

    // The graph keeps the box's width and as much of its height as keeps the diagram off the frames
    // (which start at 3080, 2590).
    struct Case
    {
        const char* diagram;
        DiagramBoundsAt bounds;
        int height;
    };
    const Case cases[] = {
        {"square: as high as the frames' left edge and its margin", square, 3080 + 200},
        {"clear at the whole height", [](int, int) { return QRectF(0, 0, 1000, 1000); }, 5000},
        {"filling the graph: as high as the frames' top", [](int w, int h) { return QRectF(0, 0, w, h); }, 2590},
        {"no diagram at all", [](int, int) { return QRectF(); }, 5000},
    };
    for (const Case& c : cases) {
        const TwipsRect graph = SeparatePolarBoxPlace(6000, 5000, microphone, reference, c.bounds, none).graph;
        EXPECT_EQ(graph.width, 6000) << c.diagram;
        EXPECT_NEAR(graph.height, c.height, 15) << c.diagram;
        EXPECT_LE(graph.height, c.height) << c.diagram;
    }
    // A diagram over the whole graph that vanishes in a graph above the frames: the graph keeps
    // the height and is made narrower.
    const DiagramBoundsAt band = [](int width, int height) {
        return height > 3000 ? QRectF(0, 0, width, height) : QRectF();
    };
    const TwipsRect narrowed = SeparatePolarBoxPlace(6000, 5000, microphone, reference, band, none).graph;
    EXPECT_EQ(narrowed.height, 5000);
    EXPECT_NEAR(narrowed.width, 3080, 15);
    EXPECT_LE(narrowed.width, 3080);
    // In a box as low as the frames a toolbox at the graph's top right stays clear of them too.
    const ToolboxAt topRight = [](int width) { return QRectF(width - 1000, 60, 960, 255); };
    const DiagramBoundsAt halfHigh = [](int, int height) { return QRectF(0, 0, 1000, height / 2); };
    const TwipsRect low = SeparatePolarBoxPlace(6000, 2470, microphone, reference, halfHigh, topRight).graph;
    EXPECT_EQ(low.height, 2470);
    EXPECT_NEAR(low.width, 3080 + 40, 15) << "the toolbox ends a gap before the frames";
    EXPECT_LE(low.width, 3080 + 40);
}

class SeparateGraphWindowsTest : public ResultsWindowTest
{
protected:
    SeparateGraphWindowsTest() : results(Create()) { separate.Load(*results, nullptr); }

    // Gives a window the inner size in twips.
    static void Resize(QWidget* window, int width, int height)
    {
        window->resize(kTwips.RoundToPixelsX(width), kTwips.RoundToPixelsY(height));
    }
    static TwipsRect Twips(const QWidget* w)
    {
        return {kTwips.RoundToTwipsX(w->x()), kTwips.RoundToTwipsY(w->y()), kTwips.RoundToTwipsX(w->width()),
                kTwips.RoundToTwipsY(w->height())};
    }

    std::unique_ptr<frmGrafici> results;
    SeparateGraphWindows separate;
};

TEST_F(SeparateGraphWindowsTest, TheWindowsHostTheResultsWindowsControlsAndKeepThemFilling)
{
    frmGraficoImpedenza& impedance = *separate.Impedance();
    frmGraficoPolare& polar = *separate.Polar();
    impedance.show(); // as the layout shows them
    polar.show();
    EXPECT_EQ(results->BodeGraph1(1).parentWidget(), impedance.picGraph);
    for (QWidget* control :
         {static_cast<QWidget*>(&results->pgrpVerticale()), static_cast<QWidget*>(ControlsOf(*results).fraRiferimento),
          static_cast<QWidget*>(ControlsOf(*results).fraMicrofono)})
        EXPECT_EQ(control->parentWidget(), polar.picGraph);
    EXPECT_EQ(impedance.lblCaption->text(), "LS67");
    EXPECT_EQ(polar.lblCaption->text(), "LS108");

    Resize(&impedance, 5000, 3000);
    EXPECT_EQ(impedance.picGraph->width(), kTwips.RoundToPixelsX(4760));
    EXPECT_EQ(results->BodeGraph1(1).geometry(), impedance.picGraph->rect());
    EXPECT_EQ(impedance.imgCaption->width(), impedance.width());

    Resize(&polar, 800 + 240, 600 + 600); // a picture box of 800 x 600
    EXPECT_EQ(results->pgrpVerticale().size(), QSize(kTwips.RoundToPixelsX(1000), kTwips.RoundToPixelsY(1000)));
    EXPECT_LT(polar.picGraph->width(), results->pgrpVerticale().width()) << "cut off by the box";
    Resize(&polar, 6000 + 240, 5000 + 600);
    const TwipsRect box = Twips(polar.picGraph);
    const TwipsRect reference = Twips(ControlsOf(*results).fraRiferimento);
    const TwipsRect microphone = Twips(ControlsOf(*results).fraMicrofono);
    EXPECT_NEAR(reference.left + reference.width, box.width - 60, 15);
    EXPECT_NEAR(reference.top + reference.height, box.height - 60, 15);
    EXPECT_NEAR(microphone.top + microphone.height, reference.top - 60, 15);
    EXPECT_EQ(microphone.left, reference.left);

    Resize(&impedance, 100, 100);
    EXPECT_GE(impedance.picGraph->width(), 0);
    EXPECT_GE(impedance.picGraph->height(), 0);
}

// The microphone and reference frames stand at the box's bottom right; the diagram with its rim
// labels must not lie under them at the sizes the layout gives the window. And the diagram's place
// is where the graph paints it: below the title nothing is painted outside it.
TEST_F(SeparateGraphWindowsTest, TheFramesCoverNothingOfTheDiagram)
{
    NuovoProgetto(t.engine);
    t.GeometryChain();
    CalcolaCurve(t.engine, -1, true);
    frmGraficoPolare& polar = *separate.Polar();
    polar.show();
    PolarGraph& graph = results->pgrpVerticale();
    // Inner sizes in twips: under the filter column (5600 wide, at most and at least as high as the
    // layout makes it), and as the person may size the window.
    const QSize sizes[] = {{4500, 5000}, {4200, 8000}, {5600, 7000}, {5600, 5000},
                           {5600, 3015}, {6000, 4000}, {9000, 3400}};
    for (const QSize size : sizes) {
        Resize(&polar, size.width(), size.height());
        QApplication::processEvents();
        graph.GraphPaint();
        const std::string at = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
        const TwipsRect place = Twips(&graph);
        const QRectF diagram = graph.DiagramBoundsFor(place.width, place.height)
            & QRectF(0, 0, place.width, place.height);
        ASSERT_FALSE(diagram.isEmpty()) << at;
        EXPECT_TRUE(graph.width() == polar.picGraph->width() || graph.height() == polar.picGraph->height()) << at;
        for (const auto& [name, frame] :
             {std::pair<const char*, QWidget*>{"microphone", ControlsOf(*results).fraMicrofono},
              {"reference", ControlsOf(*results).fraRiferimento}}) {
            const TwipsRect f = Twips(frame);
            const QRectF frameInGraph(f.left - place.left, f.top - place.top, f.width, f.height);
            EXPECT_FALSE(diagram.intersects(frameInGraph)) << at << ", " << name;
            EXPECT_FALSE(
                graph.findChild<ToolboxStrip*>()->geometry().intersects(frame->geometry().translated(-graph.pos())))
                << at << ", " << name << " over the toolbox";
            EXPECT_TRUE(polar.picGraph->rect().contains(frame->geometry())) << at << ", " << name;
        }

        const QImage picture = graph.Picture();
        const double ratio = picture.devicePixelRatio();
        const QRect inside = QRectF(diagram.left() / 15 * ratio, diagram.top() / 15 * ratio,
                                    diagram.width() / 15 * ratio, diagram.height() / 15 * ratio)
                                 .toAlignedRect()
                                 .adjusted(-2, -2, 2, 2);
        const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
        int outside = 0;
        for (int y = static_cast<int>(40 * ratio); y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!inside.contains(x, y) && picture.pixel(x, y) != background)
                    ++outside;
        EXPECT_EQ(outside, 0) << at << ": pixels painted outside the diagram's place";
    }
}

TEST_F(SeparateGraphWindowsTest, TheCaptionDragsOnlyInTheFreelyPlacedLayout)
{
    frmGraficoPolare& polar = *separate.Polar();
    polar.show();
    for (int layout : {3, 2}) {
        t.state.Environment(EnvLayout) = Variant::Integer32(layout);
        const QPoint start = polar.pos();
        QWidget* strip = polar.lblCaption;
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), strip->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        const bool moved = polar.pos() != start;
        EXPECT_EQ(moved, layout == 2) << layout;
        EXPECT_EQ(strip->cursor().shape() == Qt::SizeAllCursor, layout == 2) << layout;
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(25, 15));
    }
}

// With the tab strip hidden every other control of the results window changes something at a
// stray key (a switch, the scale, a box): the keyboard lands on the response graph shown, and in
// each separate window on its graph, which marks the focus plainly while it holds it.
TEST_F(SeparateGraphWindowsTest, TheKeyboardLandsOnTheGraphEachWindowShowsWhichMarksTheFocus)
{
    results->show();
    EXPECT_EQ(KeyboardLandingOf(*results), ControlsOf(*results).imgTab[0]) << "the tab strip, while it shows";
    results->ArrangeTabs(frmGrafici::TabArrangement::SeparateWindows);
    frmGraficoImpedenza& impedance = *separate.Impedance();
    frmGraficoPolare& polar = *separate.Polar();
    impedance.show();
    // The size the polar window takes on a 900 x 560 screen, where its groups lie over the graph's
    // corner: the graph's mark goes round the part that shows.
    polar.resize(373, 220);
    polar.show();
    results->lbl50dB_Click();
    EXPECT_EQ(KeyboardLandingOf(*results), &results->BodeGraph1(0));
    results->lbl5dB_Click();
    EXPECT_EQ(KeyboardLandingOf(*results), &results->BodeGraph1(2));
    EXPECT_EQ(KeyboardLandingOf(impedance), &results->BodeGraph1(1));
    EXPECT_EQ(KeyboardLandingOf(polar), &results->pgrpVerticale());

    for (QWidget* graph :
         {static_cast<QWidget*>(&results->BodeGraph1(1)), static_cast<QWidget*>(&results->pgrpVerticale())}) {
        const QImage unfocused = graph->grab().toImage();
        QApplication::setActiveWindow(graph->window());
        graph->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->hasFocus(); }, kPatienceMs));
        const QImage focused = graph->grab().toImage();
        // The plain mark of every control, not a dotted line, round the part of the graph that shows
        // (the polar window's groups lie over its corner).
        const FocusMarkMeasure mark = MeasureFocusMark(unfocused, focused, UncoveredPart(*graph, graph->rect()));
        EXPECT_TRUE(mark.Plain()) << graph->metaObject()->className() << ": a mark of " << mark.markPixels
                                  << " pixels where a ring holds " << mark.ringPixels;
        graph->clearFocus();
        EXPECT_EQ(graph->grab().toImage(), unfocused) << "the mark goes with the focus";
    }
}

TEST_F(SeparateGraphWindowsTest, UnloadGivesTheControlsBackAndTheyStillWork)
{
    separate.Unload();
    EXPECT_FALSE(separate.Loaded());
    EXPECT_EQ(results->BodeGraph1(1).parentWidget(), ControlsOf(*results).picGraph2);
    for (QWidget* control :
         {static_cast<QWidget*>(&results->pgrpVerticale()), static_cast<QWidget*>(ControlsOf(*results).fraRiferimento),
          static_cast<QWidget*>(ControlsOf(*results).fraMicrofono)})
        EXPECT_EQ(control->parentWidget(), ControlsOf(*results).picGraph3);

    // A polar-frequency commit in the frame, back home, still reaches the model.
    ControlsOf(*results).txtFVert->setText("2500");
    QTest::keyClick(ControlsOf(*results).txtFVert, Qt::Key_Return);
    EXPECT_EQ(t.P().Generale(GenFrequenzaRiferimento).ToSingle(), 2500.0f);

    separate.Load(*results, nullptr); // and the layout may load them again
    EXPECT_EQ(ControlsOf(*results).fraRiferimento->parentWidget(), separate.Polar()->picGraph);
}

// At shut-down the windows close for good as they are (a graph they host may be inside a turn of the
// event loop); the controls go back and the windows go only when they are unloaded at the end.
TEST_F(SeparateGraphWindowsTest, CloseHidesTheWindowsAsTheyAreAndUnloadStillDeletesThem)
{
    const QPointer<QWidget> polar = separate.Polar()->Holder();
    polar->show();
    separate.Close();
    EXPECT_FALSE(separate.Loaded());
    ASSERT_FALSE(polar.isNull());
    EXPECT_FALSE(polar->isVisible());
    EXPECT_EQ(ControlsOf(*results).fraRiferimento->parentWidget(), separate.Polar()->picGraph);
    separate.Load(*results, nullptr); // no layout loads them again after shut-down
    EXPECT_FALSE(separate.Loaded());
    separate.Unload();
    EXPECT_TRUE(polar.isNull());
    EXPECT_EQ(ControlsOf(*results).fraRiferimento->parentWidget(), ControlsOf(*results).picGraph3);
}

} // namespace

namespace {

// The two windows with their hosted controls, written to the build folder for a look.
TEST_F(SeparateGraphWindowsTest, Picture)
{
    NuovoProgetto(t.engine);
    t.GeometryChain();
    CalcolaCurve(t.engine, -1, true);
    for (SeparateGraphWindow* window : {static_cast<SeparateGraphWindow*>(separate.Impedance()),
                                        static_cast<SeparateGraphWindow*>(separate.Polar())}) {
        window->resize(420, 360);
        window->show();
    }
    QApplication::processEvents();
    QImage both(850, 360, QImage::Format_RGB32);
    both.fill(Qt::darkGray);
    QPainter p(&both);
    p.drawImage(0, 0, separate.Impedance()->grab().toImage());
    p.drawImage(430, 0, separate.Polar()->grab().toImage());
    p.end();
    both.save(QStringLiteral(TARVO_BINARY_DIR "/separate-graph-windows.png"));
    EXPECT_TRUE(results->BodeGraph1(1).isVisible());
    EXPECT_TRUE(results->pgrpVerticale().isVisible());
    EXPECT_TRUE(ControlsOf(*results).fraRiferimento->isVisible());
}

} // namespace
