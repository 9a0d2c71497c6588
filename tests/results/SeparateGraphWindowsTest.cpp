#include "engine/EnvironmentIndex.h"
#include "engine/Recompute.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsWindowFixture.h"
#include "results/SeparateGraphWindows.h"
#include "results/SeparateWindowGeometry.h"
#include "widgets/ImageControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace {

TEST(SeparateWindowGeometry, PictureBoxAndPolarBoxFollowTheInnerSize)
{
    EXPECT_EQ(SeparateGraphBoxPlace(5000, 3000), (TwipsRect{120, 480, 4760, 2400}));
    EXPECT_EQ(SeparateGraphBoxPlace(200, 500), (TwipsRect{120, 480, 0, 0})) << "never a negative size";

    const TwipsSize microphone{2860, 1000};
    const TwipsSize reference{2860, 1290};
    // A diagram as large as the shorter of the width and half the height, as a right half circle.
    const PlotRadiusAt rightHalf = [](int width, int height) { return std::min(width, height / 2) - 400.0; };
    const PolarBoxPlaces small = SeparatePolarBoxPlace(800, 600, microphone, reference, rightHalf);
    EXPECT_EQ(small.graph, (TwipsRect{0, 0, 1000, 1000})) << "no room for a diagram: the whole box, held at 1000";
    EXPECT_EQ(small.reference, (TwipsRect{800 - 2860 - 60, 600 - 1290 - 60, 2860, 1290})) << "cut off, not moved";
    const PolarBoxPlaces large = SeparatePolarBoxPlace(6000, 5000, microphone, reference, rightHalf);
    EXPECT_EQ(large.reference, (TwipsRect{3080, 3650, 2860, 1290}));
    EXPECT_EQ(large.microphone, (TwipsRect{3080, 3650 - 60 - 1000, 2860, 1000}));

    // The graph keeps off the frames, on the side where the diagram comes out larger.
    struct Case
    {
        const char* diagram;
        PlotRadiusAt radius;
        TwipsRect graph;
    };
    const Case cases[] = {
        {"right half circle", rightHalf, {0, 0, 3020, 5000}},
        {"upper half circle",
         [](int width, int height) { return std::min(width / 2, height) - 400.0; },
         {0, 0, 6000, 2530}},
        {"none fits", [](int, int) { return -1.0; }, {0, 0, 6000, 5000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeparatePolarBoxPlace(6000, 5000, microphone, reference, c.radius).graph, c.graph) << c.diagram;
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
         {static_cast<QWidget*>(&results->pgrpVerticale()), static_cast<QWidget*>(results->fraRiferimento),
          static_cast<QWidget*>(results->fraMicrofono)})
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
    const TwipsRect reference = Twips(results->fraRiferimento);
    const TwipsRect microphone = Twips(results->fraMicrofono);
    EXPECT_NEAR(reference.left + reference.width, box.width - 60, 15);
    EXPECT_NEAR(reference.top + reference.height, box.height - 60, 15);
    EXPECT_NEAR(microphone.top + microphone.height, reference.top - 60, 15);
    EXPECT_EQ(microphone.left, reference.left);

    Resize(&impedance, 100, 100);
    EXPECT_GE(impedance.picGraph->width(), 0);
    EXPECT_GE(impedance.picGraph->height(), 0);
}

// The microphone and reference frames stand at the box's bottom right; the diagram with its rim
// labels must not lie under them at the sizes the layout gives the window.
TEST_F(SeparateGraphWindowsTest, TheFramesCoverNothingOfTheDiagram)
{
    NuovoProgetto(t.engine);
    t.GeometryChain();
    CalcolaCurve(t.engine, -1, true);
    frmGraficoPolare& polar = *separate.Polar();
    polar.show();
    PolarGraph& graph = results->pgrpVerticale();
    const QSize sizes[] = {{4500, 5000}, {4200, 8000}, {6000, 4000}, {9000, 3400}, {12000, 6000}}; // inner, twips
    for (const QSize size : sizes) {
        Resize(&polar, size.width(), size.height());
        QApplication::processEvents();
        graph.GraphPaint();
        const QString at = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        EXPECT_GT(graph.Store().Settings().PlotRadius, 0) << at.toStdString();
        for (const auto& [name, frame] : {std::pair<const char*, QWidget*>{"microphone", results->fraMicrofono},
                                          {"reference", results->fraRiferimento}}) {
            EXPECT_FALSE(graph.geometry().intersects(frame->geometry())) << at.toStdString() << ", " << name;
            EXPECT_TRUE(polar.picGraph->rect().contains(frame->geometry())) << at.toStdString() << ", " << name;
        }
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

TEST_F(SeparateGraphWindowsTest, UnloadGivesTheControlsBackAndTheyStillWork)
{
    separate.Unload();
    EXPECT_FALSE(separate.Loaded());
    EXPECT_EQ(results->BodeGraph1(1).parentWidget(), results->picGraph2);
    for (QWidget* control :
         {static_cast<QWidget*>(&results->pgrpVerticale()), static_cast<QWidget*>(results->fraRiferimento),
          static_cast<QWidget*>(results->fraMicrofono)})
        EXPECT_EQ(control->parentWidget(), results->picGraph3);

    // A polar-frequency commit in the frame, back home, still reaches the model.
    results->txtFVert->setText("2500");
    QTest::keyClick(results->txtFVert, Qt::Key_Return);
    EXPECT_EQ(t.P().Generale(GenFrequenzaRiferimento).ToSingle(), 2500.0f);

    separate.Load(*results, nullptr); // and the layout may load them again
    EXPECT_EQ(results->fraRiferimento->parentWidget(), separate.Polar()->picGraph);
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
    EXPECT_TRUE(results->fraRiferimento->isVisible());
}

} // namespace
