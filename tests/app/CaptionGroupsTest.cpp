/*
 * Opens the real program's windows and dialogs and checks how their captions, drawing and lists
 * look. The fixture starts the program and runs the wizard, and each test then opens dialogs
 * through LookAtModal, whose second callback inspects the dialog while it stands open. The first
 * two tests switch the language by clicking a flag and repeat their checks in each. Sizes are
 * compared by ExpectOneSize; the geometry test collects the drawn lines with ShownLines and tests
 * each against the text rectangles with Crosses.
 */
#include "ProgramRoot.h"
#include "editors/drivers/GeometrySideView.h"
#include "editors/drivers/frmSistema.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/frmBodeGraphPreferences.h"
#include "graphs/common/TwipsScale.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/frmPolarGraphPreferences.h"
#include "report/frmStampa.h"
#include "results/frmGrafici.h"
#include "support/WindowPeer.h"
#include "widgets/TextRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

using Group = std::vector<QWidget*>;

// The real program with a project open, whose windows and dialogs are looked at in both languages.
class WindowCaptions : public ProgramRoot
{
protected:
    // The order matters: the window exists only once the program is built, and it gets a fixed
    // size before the wizard runs, so that each test starts from the same layout.
    void SetUp() override
    {
        m_program = std::make_unique<Program>(m_setup, m_window);
        m_program->Start();
        m_program->MainWindow().resize(1280, 800);
        RunWizardConfirmingEveryStep(*m_program, m_boxCloser);
    }

    void LookAtModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look)
    {
        // The leading :: picks the free helper, which this member of the same name hides. A dialog
        // that does not open is reported, and the test goes on to the next one.
        EXPECT_TRUE(::LookAtModal(m_boxCloser, open, look)) << "the dialog did not open";
    }

    void SwitchLanguage(int flag)
    {
        QTest::mouseClick(m_program->Strip().picFlag(flag), Qt::LeftButton);
        // Lets events posted by the click be handled before a caption is measured.
        QApplication::processEvents();
    }

    frmGrafici& Results() { return *m_program->ResultsWindow().Window(); }

    std::unique_ptr<Program> m_program;
};

// The captions of a group that the window shows stand at one size.
void ExpectOneSize(const Group& group, const QWidget& window, const QString& where)
{
    QString sizes;
    double first = 0;
    bool differ = false;
    for (const QWidget* caption : group) {
        // A caption hidden within the window is left out of the comparison, so a group with fewer
        // than two shown captions has nothing to differ from.
        if (!caption->isVisibleTo(&window))
            continue;
        const double size = caption->font().pointSizeF();
        sizes += QStringLiteral(" \"%1\" %2 pt").arg(TextOf(*caption)).arg(size);
        // The first shown caption sets the size the rest are held to, 0 meaning none yet. With
        // 8.25, 8.25 and 9 points, first stays 8.25 and the third sets differ; the loop still runs
        // on, so that the message lists every shown size.
        if (first == 0)
            first = size;
        differ = differ || std::abs(size - first) > 0.01;
    }
    EXPECT_FALSE(differ) << where.toStdString() << ":" << sizes.toStdString();
}

Group Grouped(std::initializer_list<QWidget*> captions) { return Group(captions); }

// Captions that belong together stand at one size in both languages: the results window's tabs
// and the polar tab's frame captions at every size of the main window, the print dialog's graph
// options, the properties dialogs' column headings and the geometry dialog's field captions.
TEST_F(WindowCaptions, CaptionsOfOneGroupShareOneSizeInBothLanguages)
{
    const std::array<QSize, 4> sizes{QSize(1280, 800), QSize(1024, 768), QSize(1000, 560), QSize(900, 700)};
    // Flag 1 is Italian and flag 0 English, so both switches are exercised, whichever language the
    // program starts in.
    for (const int flag : {1, 0}) {
        SwitchLanguage(flag);
        const QString language = flag == 1 ? QStringLiteral("italian") : QStringLiteral("english");
        for (const QSize& size : sizes) {
            m_program->MainWindow().resize(size);
            QApplication::processEvents();
            frmGrafici& results = Results();
            // The polar captions are measured with tab 1 up, since ExpectOneSize passes over
            // captions that do not show. Tab 0 is brought back after each size, so that every
            // round starts alike.
            results.imgTab_Click(1);
            QApplication::processEvents();
            const QString at = language + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height());
            ExpectOneSize(
                Grouped({ControlsOf(results).lblTab[0], ControlsOf(results).lblTab[1], ControlsOf(results).lblTab[2]}),
                results, at + QStringLiteral(" tabs"));
            ExpectOneSize(Grouped({ControlsOf(results).lblDistanza[1], ControlsOf(results).lblAngoloOrizzontale[1],
                                   ControlsOf(results).lblRef, ControlsOf(results).lblVert}),
                          results, at + QStringLiteral(" polar frames"));
            results.imgTab_Click(0);
        }
        // The last size tried was 900 by 700; the dialogs are opened over the window at the size
        // SetUp gave it.
        m_program->MainWindow().resize(1280, 800);
        QApplication::processEvents();

        LookAtModal([&] { m_program->Dialogs().ShowPrint(); },
                    [&](QWidget& dialog) {
                        // A cast to a reference throws when another dialog came up, so its
                        // controls are never read as those of the print dialog.
                        auto& print = dynamic_cast<frmStampa&>(dialog);
                        ExpectOneSize(Grouped({print.OptGriglia[0], print.OptGriglia[1], print.OptGriglia[2],
                                               print.ChkTitolo, print.chkScala, print.chkBordo}),
                                      print, language + QStringLiteral(" print dialog"));
                    });
        LookAtModal(
            [&] { Results().pgrpVerticale().ShowProperties(); },
            [&](QWidget& dialog) {
                auto& polar = dynamic_cast<frmPolarGraphPreferences&>(dialog);
                // Headings and levels are two groups: each pair must agree within itself, but the
                // two may differ from each other.
                ExpectOneSize(Grouped({polar.Label2, polar.Label3}), polar,
                              language + QStringLiteral(" polar headings"));
                ExpectOneSize(Grouped({polar.Label4, polar.Label6}), polar, language + QStringLiteral(" polar levels"));
            });
        // Only graphs 0 and 2 are opened here; graph 1 is not part of this check.
        for (const int graph : {0, 2})
            LookAtModal([&] { Results().BodeGraph1(graph).ShowProperties(); },
                        [&](QWidget& dialog) {
                            auto& bode = dynamic_cast<frmBodeGraphPreferences&>(dialog);
                            ExpectOneSize(Grouped({bode.lblCurva, bode.lblSpessore, bode.lblYMin, bode.lblYRange}),
                                          bode, language + QStringLiteral(" graph %1 headings").arg(graph));
                        });
        LookAtModal([&] { m_program->Dialogs().ShowListeningGeometry(); },
                    [&](QWidget& dialog) {
                        auto& geometry = dynamic_cast<frmSistema&>(dialog);
                        Group captions;
                        // These captions are found by object name, so a name changed in the dialog
                        // must be changed here too: a name not found is passed over and its
                        // caption not compared.
                        for (const char* name : {"lblAltezzatweeter", "Label21", "lblAltezza_mic", "Label22"})
                            if (QLabel* caption = ControlsOf(geometry).picSistema->findChild<QLabel*>(
                                    QString::fromLatin1(name)))
                                captions.push_back(caption);
                        // Covers indexes 1 and 2 only; index 0 of both arrays stays out of the
                        // group.
                        for (int w = 1; w < 3; ++w) {
                            captions.push_back(ControlsOf(geometry).lblDistanza_Tw[static_cast<std::size_t>(w)]);
                            captions.push_back(ControlsOf(geometry).lblOffset_tw[static_cast<std::size_t>(w)]);
                        }
                        captions.push_back(ControlsOf(geometry).lblAngolo_Verticale_mic[0]);
                        ExpectOneSize(captions, geometry, language + QStringLiteral(" geometry drawing"));
                    });
    }
}

// Whether the segment runs through the rectangle.
bool Crosses(const QLineF& line, const QRectF& rect)
{
    // The ends are tested first because a segment lying wholly inside meets no edge. In a
    // rectangle from (0,0) to (10,10), the line (2,2) to (8,8) is caught only here, while (-5,5)
    // to (15,5) has both ends outside and is caught by the right edge at (10,5).
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const std::array<QLineF, 4> edges{
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&](const QLineF& edge) {
        // Bounded means that the meeting point lies on both segments; lines that would meet only
        // if extended do not count.
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// The lines of the side view that show, in pixels of the view.
std::vector<QLineF> ShownLines(const GeometrySideView& view)
{
    std::vector<QLineF> lines;
    for (const SideViewLine kind :
         {SideViewLine::linDistanza, SideViewLine::linFloorReflection1, SideViewLine::linFloorReflection2,
          SideViewLine::linDistanzaTweeterV, SideViewLine::linDistanzaTweeterO})
        for (int way = 0; way < 3; ++way)
            if (view.LineVisible(kind, way)) {
                // Converted from twips because the labels' positions, which these lines are
                // compared with, are in pixels.
                const QLine twips = view.LineTwips(kind, way);
                lines.emplace_back(twips.x1() / kTwips.TwipsPerPixelX, twips.y1() / kTwips.TwipsPerPixelY,
                                   twips.x2() / kTwips.TwipsPerPixelX, twips.y2() / kTwips.TwipsPerPixelY);
            }
    return lines;
}

// No path or dimension line of the geometry dialog's drawing runs through a text, with the floor
// reflection's paths shown or not: a line that crosses a caption or a value runs behind its filled
// background. The tweeter height's caption stands inside the cabinet, off its border.
TEST_F(WindowCaptions, NoLineOfTheGeometryDrawingRunsThroughAText)
{
    for (const int flag : {1, 0}) {
        SwitchLanguage(flag);
        for (const bool floor : {false, true}) {
            const QString where = QStringLiteral("%1, floor reflection %2")
                                      .arg(flag == 1 ? QStringLiteral("italian") : QStringLiteral("english"),
                                           floor ? QStringLiteral("on") : QStringLiteral("off"));
            LookAtModal(
                [&] { m_program->Dialogs().ShowListeningGeometry(); },
                [&](QWidget& dialog) {
                    auto& geometry = dynamic_cast<frmSistema&>(dialog);
                    // click() also emits clicked(), which setChecked() would not, so the box acts
                    // as under a person's hand. It is clicked only when its state differs from the
                    // wanted one, as a click toggles it.
                    if (ControlsOf(geometry).chkPavimento->isChecked() != floor)
                        ControlsOf(geometry).chkPavimento->click();
                    QApplication::processEvents();
                    const GeometrySideView& view = *ControlsOf(geometry).picSistema;
                    const std::vector<QLineF> lines = ShownLines(view);
                    for (const QLabel* label : view.findChildren<QLabel*>()) {
                        // The search also finds labels nested deeper, whose pos() is relative to
                        // another holder and could not be compared with the view's lines.
                        if (!label->isVisibleTo(&view) || label->text().isEmpty() || label->parentWidget() != &view)
                            continue;
                        // Moved by the label's position into the view's coordinates, where the
                        // lines are.
                        const QRectF text = TextRect(*label).translated(label->pos());
                        const bool crossed = std::any_of(lines.begin(), lines.end(),
                                                         [&](const QLineF& line) { return Crosses(line, text); });
                        EXPECT_TRUE(!crossed || label->autoFillBackground())
                            << where.toStdString() << ": " << label->text().toStdString();
                    }
                    const QLabel& tweeterHeight = *view.findChild<QLabel*>(QStringLiteral("lblAltezzatweeter"));
                    // Left, top, width and height of the cabinet, each brought from twips to
                    // pixels; 480 is the top and 4005 the height.
                    const QRectF cabinet(
                        GeometrySideView::CabinetLeft / kTwips.TwipsPerPixelX, 480 / kTwips.TwipsPerPixelY,
                        GeometrySideView::CabinetWidth / kTwips.TwipsPerPixelX, 4005 / kTwips.TwipsPerPixelY);
                    // The rectangle is drawn in by one pixel on each side, because contains()
                    // accepts a text that touches the edge.
                    EXPECT_TRUE(cabinet.adjusted(1, 1, -1, -1)
                                    .contains(TextRect(tweeterHeight).translated(tweeterHeight.pos())))
                        << where.toStdString();
                });
        }
    }
}

// The fine response graph's scale lists work, and look it: black on white like every list that can
// be used, not grey on the dialog's ground like a list that cannot.
TEST_F(WindowCaptions, TheFineGraphsScaleListsLookEnabledWhenTheyWork)
{
    LookAtModal([&] { Results().BodeGraph1(2).ShowProperties(); },
                [&](QWidget& dialog) {
                    // Counts the lists really checked: without it, a dialog showing no enabled
                    // list would pass with no colour compared.
                    int lists = 0;
                    for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
                        if (!list->isVisibleTo(&dialog) || !list->isEnabled())
                            continue;
                        ++lists;
                        const QPalette& palette = list->palette();
                        // The Active group is named outright, so the result does not depend on
                        // whether the dialog has the focus at that moment.
                        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white))
                            << list->currentText().toStdString();
                        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black))
                            << list->currentText().toStdString();
                        EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black))
                            << list->currentText().toStdString();
                    }
                    EXPECT_GE(lists, 4); // the axis lists and a row's minimum and range
                });
}

} // namespace
