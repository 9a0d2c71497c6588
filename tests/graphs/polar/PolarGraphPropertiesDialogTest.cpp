/*
 * Drives the properties window of the polar graph, alone and as the graph opens it. In the first
 * case a test creates rows itself and sends keys and clicks to the boxes. In the second, Open()
 * hands its work to the fake host, ShowProperties() runs it while the dialog counts as open, and
 * the store is checked once the dialog is left. Colour choices are answered and beeps counted by
 * fakes, so no test waits for a person.
 */
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/frmPolarGraphPreferences.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/LocaleScope.h"
#include "support/NumberBoxRoads.h"
#include "support/WidgetProbes.h"
#include "widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A graph of 180 degrees from -90, with levels from -24 to 6, whose dialogs are run by the fake
// host.
class PolarGraphDialog : public ::testing::Test
{
protected:
    FakeLanguageTexts texts;
    FakeGraphHost host;
    PolarCurveStore store{texts};
    PolarGraph graph{store, texts};

    PolarGraphDialog()
    {
        // The host has to be in place before ShowProperties, which opens the dialog through it.
        graph.SetHost(host.Host());
        graph.resize(600, 800);
        store.SetAngleRange(180);
        store.SetAngleMin(-90);
        // Written past the setters, so the paint at the end of the constructor takes both values
        // in at once.
        store.Settings().RMin = -24;
        store.Settings().RRange = 30;
        graph.GraphPaint();
    }
    void Enable(int curve)
    {
        store.SetCurveEnabled(curve, true);
        store.SetCurveVisible(curve, true);
    }
    // Opens the dialog, lets `work` look at it and change it, then leaves it with `leave` (OK when
    // none is given).
    void Open(const std::function<void(frmPolarGraphPreferences&)>& work,
              const std::function<void(frmPolarGraphPreferences&)>& leave = {})
    {
        // The function refers to the arguments of Open, so it may run only while ShowProperties is
        // at work below.
        host.modal.workDialog = [&](QDialog& dialog) {
            // A dialog of another type would throw here, so the test cannot go on with the wrong
            // window.
            auto& window = dynamic_cast<frmPolarGraphPreferences&>(dialog);
            // The flag has to be up while the dialog is open and down again once ShowProperties
            // has returned.
            EXPECT_TRUE(host.state.DialogoModaleAperto);
            work(window);
            if (leave)
                leave(window);
            else
                window.Command1->click();
            return dialog.result();
        };
        graph.ShowProperties();
        EXPECT_FALSE(host.state.DialogoModaleAperto);
    }
    // The expected positions are in twips, 15 to a pixel: a top of 2655 is pixel 177.
    static int TopTwips(const QWidget& w) { return w.y() * 15; }
    static int ClientHeightTwips(const QWidget& w) { return w.height() * 15; }
};

// A window on its own, with fakes, for the boxes that work without a graph.
struct LoneWindow
{
    FakeLanguageTexts texts;
    FakeGraphHost host;
    // Built from the fakes above it, so it has to stay the last member.
    frmPolarGraphPreferences window{host.state, texts, host.colours, host.messages};
};
}

TEST(PolarGraphWindow, WidthBoxesKeepOneTwoOrNothing)
{
    LoneWindow lone;
    QLineEdit& box = *lone.window.CreateRow(0).TxtSpessore;
    struct Case
    {
        const char* typed;
        const char* kept;
        bool beep;
    };
    // The box corrects its text as soon as it is set. Below 1 or unreadable gives 1, above 2 gives
    // 2, each with one beep. Fractions round silently, and 2.5 goes to the even 2, which is in
    // range. A text with nothing in it stays.
    const Case cases[] = {{"0", "1", true},  {"-3", "1", true},    {"abc", "1", true},  {"3", "2", true},
                          {"25", "2", true}, {"99999", "2", true}, {"1.5", "2", false}, {"2.5", "2", false},
                          {"1", "1", false}, {"2", "2", false},    {"", "", false},     {"3,074.16", "1", true}};
    for (const Case& c : cases) {
        // One window serves all the cases, so the beeps are counted as a difference.
        const int beeps = lone.host.messages.beeps;
        box.setText(c.typed);
        EXPECT_EQ(box.text(), c.kept) << c.typed;
        EXPECT_EQ(lone.host.messages.beeps - beeps, c.beep ? 1 : 0) << c.typed;
    }
}

// The width rule judges the whole text once the person leaves the box or confirms the window,
// so that every road into the box gives one width for one text: typed key by key, "1,4" is 1 as
// pasted, never "1," read as 1 and then "14" as 2.
TEST(PolarGraphWindow, AWidthTypedOrPastedIsOneWidth)
{
    // Fixes what comma and point mean, whatever the machine's own settings are.
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        const char* text;
        const char* width;
        bool beep;
    };
    // A lone comma can stand for the decimal point, as in "2,5". "12.500" is 12.5 and is cut to 2,
    // but "12,500" is not taken as a large number: it falls to 1, as "3,074.16" does.
    const Case cases[] = {{"1,4", "1", false},
                          {"1.6", "2", false},
                          {"2,5", "2", false},
                          {"3,074.16", "1", true},
                          {"12.500", "2", true},
                          {"12,500", "1", true},
                          {"0,4", "1", true},
                          {"-1", "1", true},
                          {"25", "2", true},
                          // The window reads the leading number and leaves the rest unread, unless it
                          // names another quantity's unit or prefix ("MM": mega, not milli).
                          {"2 mm", "2", false},
                          {"2 MM", "1", true},
                          {"1.6 px", "2", false},
                          {"2 Hz", "1", true}};
    for (const bool confirmed : {false, true})
        for (const Case& c : cases)
            for (const TextRoad& road : TextRoads()) {
                SCOPED_TRACE(std::string(c.text) + " by " + road.name + (confirmed ? ", then OK" : ", then Tab"));
                // A new window for each combination, so that no text, focus or beep carries over
                // from the one before.
                LoneWindow lone;
                NumberBox& box = *lone.window.CreateRow(0).TxtSpessore;
                box.show(); // as the graph shows the rows of its curves
                lone.window.show();
                lone.window.activateWindow();
                // The keys that follow rely on the focus, and the focus needs an active window.
                ASSERT_TRUE(QTest::qWaitForWindowActive(&lone.window));
                const int beeps = lone.host.messages.beeps;
                // A road that cannot bring this text into the box is skipped and does not count as
                // a failure.
                if (!road.put(box, QString::fromLatin1(c.text), number_box_roads::ToSystemClipboard))
                    continue;
                // Return confirms the window with the box still in focus, while Tab only leaves
                // the box. The width has to be settled on both ways.
                if (confirmed)
                    QTest::keyClick(&box, Qt::Key_Return);
                else
                    QTest::keyClick(&box, Qt::Key_Tab);
                EXPECT_EQ(box.ShownText(), QString::fromLatin1(c.width));
                // At most one beep for a whole text: a box that judged every key would beep more
                // often, or keep another width.
                EXPECT_EQ(lone.host.messages.beeps - beeps, c.beep ? 1 : 0);
            }
}

TEST(PolarGraphWindow, EnterConfirmsEscAndClosingCancel)
{
    // 0 is Return, 1 is Escape and 2 is closing the window. Closing must count as a cancellation,
    // not as a silent OK.
    for (const int way : {0, 1, 2}) {
        LoneWindow lone;
        lone.window.show();
        if (way == 0)
            QTest::keyClick(&lone.window, Qt::Key_Return);
        else if (way == 1)
            QTest::keyClick(&lone.window, Qt::Key_Escape);
        else
            lone.window.close();
        EXPECT_EQ(lone.window.ExitValue(), way == 0 ? "ok" : "Cancel") << way;
        EXPECT_TRUE(lone.window.isHidden());
    }
}

TEST(PolarGraphWindow, CaptionsAndCurveColoursChangeOnlyWhereTheGraphAllows)
{
    for (const bool allowed : {false, true}) {
        LoneWindow lone;
        PolarCurveStore graph(lone.texts);
        // Both permissions are set before the window is given the graph's properties.
        graph.SetEnableCurvesCaptionChange(allowed);
        graph.SetEnableCurvesColorChange(allowed);
        lone.window.SetPolarGraphProperties(graph);
        QLineEdit& caption = *lone.window.CreateRow(1).txtCurva;
        // The blanks show whether the box was touched: where changes are allowed they are gone
        // after the click, otherwise the text stays exactly as set.
        caption.setText(" Total ");
        lone.window.show();
        QTest::keyClicks(&caption, "x");
        QTest::mouseClick(&caption, Qt::LeftButton);
        EXPECT_EQ(caption.selectedText() == "Total x", allowed) << allowed;
        // The colour chooser is ready to answer in both rounds, so a caption that keeps its colour
        // does so because of the permission.
        lone.host.colours.answer = QColor(1, 2, 3);
        QTest::mouseDClick(&caption, Qt::LeftButton);
        EXPECT_EQ(caption.text(), allowed ? "Total x" : " Total ") << allowed;
        EXPECT_EQ(caption.palette().color(QPalette::Text) == QColor(1, 2, 3), allowed) << allowed;
    }
}

TEST(PolarGraphWindow, SwatchesPickTheirColourAndThePlotColourRecoloursTheCaptionBoxes)
{
    LoneWindow lone;
    QLineEdit& caption = *lone.window.CreateRow(0).txtCurva;
    // A disabled label would not take the clicks below.
    for (QLabel* swatch : lone.window.LblColore) {
        swatch->setEnabled(true);
        swatch->show();
    }
    // The swatch starts white, so the dark blue chosen next is a real change.
    frmPolarGraphPreferences::ParseColor(*lone.window.LblColore[1], 0xFFFFFF);
    lone.host.colours.answer = QColor(0, 0, 128);
    QTest::mouseClick(lone.window.LblColore[1], Qt::LeftButton);
    // SwatchColour counts from 11 for the first label, so label 1 is 12.
    EXPECT_EQ(lone.window.SwatchColour(12), RgbColour(0, 0, 128));
    EXPECT_EQ(caption.palette().color(QPalette::Base), QColor(0, 0, 128));
    // An invalid colour is what a cancelled chooser gives back; the swatch has to keep the colour
    // it had.
    lone.host.colours.answer = QColor(); // cancelled
    QTest::mouseClick(lone.window.LblColore[0], Qt::LeftButton);
    EXPECT_EQ(lone.window.SwatchColour(11), 0);
}

TEST_F(PolarGraphDialog, RowsOfTheEnabledCurvesStandWithoutGapsAndSetTheWindowsHeight)
{
    struct Case
    {
        std::vector<int> enabled;
        int height;
    };
    // Heights in twips. A second row adds 375, so 3090 becomes 3465, whichever curves are enabled.
    // Without curves the window shrinks to 2310.
    const Case cases[] = {{{0}, 3090}, {{0, 2}, 3465}, {{}, 2310}};
    for (const Case& c : cases) {
        // The store is shared by the cases, so the curves of the case before are switched off
        // first.
        for (int i = 0; i < 4; ++i)
            store.SetCurveEnabled(i, false);
        for (int i : c.enabled)
            Enable(i);
        Open(
            [&](frmPolarGraphPreferences& window) {
                EXPECT_EQ(ClientHeightTwips(window), c.height);
                // The first row stands at 2655 and the next at 3030, even when it belongs to curve
                // 2, since curve 1 takes up no room.
                int top = 2655;
                for (int i : c.enabled) {
                    ASSERT_NE(window.Row(i), nullptr);
                    EXPECT_EQ(TopTwips(*window.Row(i)->txtCurva), top);
                    EXPECT_FALSE(window.Row(i)->ChkCurva->isHidden());
                    top += 375;
                }
                if (c.enabled.empty()) {
                    EXPECT_TRUE(window.Row(0)->txtCurva->isHidden());
                }
                // Curve 1 is enabled in no case, so no row may have been made for it. Row 0 exists
                // even without curves and is only hidden.
                EXPECT_EQ(window.Row(1), nullptr);
            },
            [](frmPolarGraphPreferences& window) { window.Command2->click(); });
    }
}

TEST_F(PolarGraphDialog, LevelListsOfferDecibelEntriesOnlyAndShowTheValuesWithTheirUnit)
{
    for (const QString& udm : {QString("dB"), QString("%")}) {
        store.SetUDM(udm);
        Open(
            [&](frmPolarGraphPreferences& window) {
                // -24 and 30 are not among the entries, so the lists have to show values of their
                // own beside the ones they offer.
                EXPECT_EQ(window.cmbRMin->currentText(), "-24 " + udm);
                EXPECT_EQ(window.cmbRRange->currentText(), "30 " + udm);
                const bool decibels = udm == "dB";
                EXPECT_EQ(Entries(*window.cmbRMin),
                          decibels ? QStringList({"0 dB", "50 dB", "100 dB"}) : QStringList());
                EXPECT_EQ(Entries(*window.cmbRRange),
                          decibels ? QStringList({"10 dB", "50 dB", "100 dB"}) : QStringList());
                EXPECT_FALSE(window.cmbRMin->isEnabled()); // scale changes are not allowed
            },
            [](frmPolarGraphPreferences& window) { window.Command2->click(); });
    }
}

TEST_F(PolarGraphDialog, AngleListsSelectTheLastEntryNotAboveTheStartAndTheEqualSpan)
{
    Open([](frmPolarGraphPreferences& window) {
        EXPECT_EQ(window.CMBGraph[0]->currentText(), "-90 deg");
        EXPECT_EQ(window.CMBGraph[1]->currentText(), "180 deg");
        EXPECT_TRUE(window.fraAngles->isHidden());
    });
    EXPECT_EQ(store.AngleMin(), -90);
    EXPECT_EQ(store.AngleRange(), 180);
    EXPECT_EQ(store.AngleMax(), 90);
    // Written directly, because SetAngleMin would refuse 45.
    store.Settings().AngleMin = 45; // only damaged stored properties give such a start
    // The last entry not above 45 is 0. As the window is left with OK, this entry also goes back
    // into the store.
    Open([](frmPolarGraphPreferences& window) { EXPECT_EQ(window.CMBGraph[0]->currentText(), "0 deg"); });
    EXPECT_EQ(store.AngleMin(), 0);
}

TEST_F(PolarGraphDialog, TypedLevelsSetTheScaleAndASpanOfZeroKeepsTheOldOne)
{
    Open([](frmPolarGraphPreferences& window) {
        // The number is read with its unit or without it, and the rim follows: -30 + 40 = 10.
        window.cmbRMin->setEditText("-30 dB");
        window.cmbRRange->setEditText("40");
    });
    EXPECT_EQ(store.RMin(), -30);
    EXPECT_EQ(store.RRange(), 40);
    EXPECT_EQ(store.RMax(), 10);
    Open([](frmPolarGraphPreferences& window) {
        // Text without a number is read as 0, which is a valid lowest level. As a span 0 would
        // leave no scale, so the old 40 stays.
        window.cmbRMin->setEditText("abc");
        window.cmbRRange->setEditText("0 dB");
    });
    EXPECT_EQ(store.RMin(), 0);
    EXPECT_EQ(store.RRange(), 40);
}

TEST_F(PolarGraphDialog, TheEndAngleNeverPassesThe360StoredValues)
{
    store.SetAngleVariable(true);
    Open([](frmPolarGraphPreferences& window) {
        // 270 + 180 would be 450, so the end stops at 360 while start and span are kept as chosen.
        window.CMBGraph[0]->setCurrentIndex(4); // 270
        window.CMBGraph[1]->setCurrentIndex(1); // 180
    });
    EXPECT_EQ(store.AngleMin(), 270);
    EXPECT_EQ(store.AngleRange(), 180);
    EXPECT_EQ(store.AngleMax(), 360);
}

TEST_F(PolarGraphDialog, OkAtOnceChangesOnlyTheTitlesBlanksAndWidthsOutOfRange)
{
    Enable(0);
    Enable(2);
    // Both widths lie outside 1 to 2. They come back as 2 and 1, although nobody touches their
    // boxes.
    store.SetCurveWidth(0, 3);
    store.SetCurveWidth(2, 9);
    store.SetCurveCaption(0, " Total ");
    store.SetTitle("  Polar  ");
    store.Settings().GridStyle = 3;
    // With colour changes off, an OK still has to leave the stored colours as they were.
    store.SetEnableColorsChange(false);
    const PolarGraphSettings before = store.Settings();
    const PolarCurve curve0 = store.Curve(0);
    QSignalSpy visibility(&graph, &PolarGraph::CurveVisibleChanged);
    QSignalSpy properties(&graph, &PolarGraph::PropertiesChanged);
    // Set beforehand, so that the last check proves that the OK cleared it.
    host.state.DialogCancelled = true;
    Open([](frmPolarGraphPreferences&) {});

    PolarGraphSettings expected = before;
    expected.Title = "Polar";
    PolarGraphSettings after = store.Settings();
    // These values follow from the layout and are no choice made in the window, so they are taken
    // over before the comparison.
    after.PlotRadius = expected.PlotRadius; // the repaint lays out again with the shorter title
    after.PlotCenterX = expected.PlotCenterX;
    after.PlotCenterY = expected.PlotCenterY;
    after.AutoReference = expected.AutoReference;
    EXPECT_EQ(after, expected);
    EXPECT_EQ(store.CurveWidth(0), 2);
    EXPECT_EQ(store.CurveWidth(2), 1);
    // Only the title loses its outer blanks; a caption keeps them.
    EXPECT_EQ(store.CurveCaption(0), " Total ");
    EXPECT_EQ(store.CurveColor(0), curve0.Color);
    EXPECT_TRUE(store.CurveVisible(0));
    // No visibility changed, so that signal stays silent, while the OK itself is reported exactly
    // once.
    EXPECT_TRUE(visibility.isEmpty());
    EXPECT_EQ(properties.size(), 1);
    EXPECT_FALSE(host.state.DialogCancelled);
}

TEST_F(PolarGraphDialog, CancelChangesNothingAndRaisesNothing)
{
    QTemporaryDir folder;
    Enable(0);
    store.SetPropertiesFile(folder.filePath("polar"));
    // The bytes of the saved file stand for the whole of the stored properties, so one comparison
    // covers them all.
    const auto saved = [&] {
        store.SaveProperties();
        QFile file(folder.filePath("polar.prs"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = saved();
    QSignalSpy visibility(&graph, &PolarGraph::CurveVisibleChanged);
    QSignalSpy properties(&graph, &PolarGraph::PropertiesChanged);
    // Escape is sent as a key, and the unknown key stands for closing the window.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_unknown}) {
        Open(
            [](frmPolarGraphPreferences& window) {
                // Both rounds leave changes pending, so there is something that cancelling has to
                // discard.
                window.Row(0)->ChkCurva->setChecked(false);
                window.OptGriglia[0]->setChecked(true);
            },
            [key](frmPolarGraphPreferences& window) {
                if (key == Qt::Key_Escape)
                    QTest::keyClick(&window, key);
                else
                    window.close();
            });
    }
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(visibility.isEmpty());
    EXPECT_TRUE(properties.isEmpty());
}

TEST_F(PolarGraphDialog, AHiddenCurveIsReportedBeforeTheConfirmation)
{
    Enable(0);
    // Both signals write into one list, which keeps their order. Whoever hears of the confirmation
    // has already been told about the hidden curve.
    QStringList order;
    QObject::connect(&graph, &PolarGraph::CurveVisibleChanged, [&] { order << "visibility"; });
    QObject::connect(&graph, &PolarGraph::PropertiesChanged, [&] { order << "properties"; });
    Open([](frmPolarGraphPreferences& window) {
        window.Row(0)->ChkCurva->setChecked(false);
        EXPECT_EQ(window.windowTitle(), "LS205 - ");
    });
    EXPECT_EQ(order, QStringList({"visibility", "properties"}));
    EXPECT_FALSE(store.CurveVisible(0));
}
