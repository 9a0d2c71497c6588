/*
 * Runs the properties dialog against a real store and graph and checks what its controls show and
 * what they leave in the store. The fixture's Open hands a callback to the fake modal service and
 * calls ShowProperties; the callback runs while the dialog is open, changes controls and presses
 * OK or Cancel, and the test then reads the store. Curves have to be enabled before the dialog
 * opens, since its rows are laid out from them. Several tests open the dialog repeatedly on the
 * same store, so each opening starts from what the last one left.
 */
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/EditAppearance.h"
#include "graphs/bode/FixedTextMeasure.h"
#include "graphs/bode/frmBodeGraphPreferences.h"
#include "graphs/bode/store/BodeAxes.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/WidgetProbes.h"
#include "widgets/NumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class BodeGraphDialog : public ::testing::Test
{
protected:
    FakeLanguageTexts texts;
    FakeGraphHost host;
    BodeCurveStore store{texts};
    BodeGraph graph{store, texts};

    BodeGraphDialog()
    {
        graph.SetHost(host.Host());
        graph.resize(800, 480);
        // Draws once before a dialog is opened, so the graph has been laid out at 800 by 480.
        graph.Redraw();
    }
    // With scale false the curve gets its row, but the dialog may not change its Y scale.
    void Enable(int curve, bool scale = true)
    {
        store.SetCurveEnabled(curve, true);
        store.SetCurveVisible(curve, true);
        store.SetEnableCurveScale(curve, scale);
    }
    // Opens the dialog, lets `work` look at it and change it, then presses OK or Cancel.
    void Open(const std::function<void(frmBodeGraphPreferences&)>& work, bool ok = true)
    {
        // The callback refers to the parameters of this call and stays in the host afterwards, so
        // it must not run once Open has returned. Each opening sets its own.
        host.modal.workDialog = [&](QDialog& dialog) {
            // Any other kind of dialog makes this cast throw, which fails the test.
            auto& window = dynamic_cast<frmBodeGraphPreferences&>(dialog);
            // The flag has to be up while the dialog is open; tests check after Open that it is
            // down again.
            EXPECT_TRUE(host.state.DialogoModaleAperto);
            work(window);
            (ok ? window.Command1 : window.Command2)->click();
            return dialog.result();
        };
        graph.ShowProperties();
    }
    // The expected positions are in twips, 15 to a pixel: a control at pixel row 151 stands at
    // 2265.
    static int TopTwips(const QWidget& w) { return w.y() * 15; }
};
}

TEST_F(BodeGraphDialog, OneRowPerEnabledCurveAndTheWindowEndsBelowTheLast)
{
    // Numbers with gaps between them, to show that rows close up instead of keeping a place for
    // each disabled curve.
    for (int c : {2, 5, 7})
        Enable(c);
    Open([](frmBodeGraphPreferences& window) {
        // Rows follow each other at 375 twips, 25 pixels, in the order of the curves: 2265, 2640,
        // 3015.
        const std::array<std::pair<int, int>, 3> rows{{{2, 2265}, {5, 2640}, {7, 3015}}};
        for (const auto& [curve, top] : rows) {
            ASSERT_NE(window.Row(curve), nullptr);
            EXPECT_EQ(TopTwips(*window.Row(curve)->ChkCurva), top);
            EXPECT_EQ(TopTwips(*window.Row(curve)->cmbYRange), top);
            EXPECT_FALSE(window.Row(curve)->ChkCurva->isHidden());
        }
        // A disabled curve has no row, except curve 0: its controls exist but stay hidden, so code
        // may not take a row as proof that the curve is enabled.
        EXPECT_EQ(window.Row(3), nullptr);
        EXPECT_TRUE(window.Row(0)->TxtSpessore->isHidden());
        EXPECT_TRUE(window.Row(0)->ChkCurva->isHidden());
        // 435 twips below the top of the last row, at 3015.
        EXPECT_EQ(window.height() * 15, 3450);
    });
}

TEST_F(BodeGraphDialog, WithoutEnabledCurvesOnlyTheUpperAreaShowsAndOkStillApplies)
{
    // These values all differ from what OK is expected to leave, so each check after the dialog
    // shows a real change.
    store.SetEnableScaleChange(true);
    EditAppearance(store, [](BodeAppearance& look) { look.TitleVisible = true; });
    store.SetPenDown(200);
    store.SetPenUp(2000);
    Open([](frmBodeGraphPreferences& window) {
        // Ends above 2265, where the first curve row would stand.
        EXPECT_EQ(window.height() * 15, 1905);
        EXPECT_FALSE(window.cmbFreqMin->isEnabled());
        EXPECT_FALSE(window.cmbFreqRange->isEnabled());
        EXPECT_TRUE(window.lblYMin->isHidden());
        EXPECT_TRUE(window.lblYRange->isHidden());
        window.ChkTitolo->setChecked(false);
    });
    // With no curve whose scale could be changed, the switch goes off. The pen lists were not
    // enabled either, so the pen range returns to the ends of the axis, 20 and 20000 Hz.
    EXPECT_FALSE(store.EnableScaleChange());
    EXPECT_FALSE(store.TitleVisible());
    EXPECT_EQ(store.PenDown(), 20);
    EXPECT_EQ(store.PenUp(), 20000);
    EXPECT_FALSE(host.state.DialogoModaleAperto);
}

TEST_F(BodeGraphDialog, ScaleBoxesSelectTheirEntryOrShowTheValueWithItsUnit)
{
    Enable(0);
    Enable(1);
    Enable(2);
    // The fifth and sixth arguments are the start and the span of the scale, as the boxes below
    // show them: 0 and 50, -180 and 180, 2 and 20.
    store.CurveSet(0, "dB SPL", 0, false, 0, 50, 1, 5);
    store.CurveSet(1, "deg", 0, false, -180, 180, 5, 45);
    store.CurveSet(2, "Ohm", 0, false, 2, 20, 1, 5);
    Open([](frmBodeGraphPreferences& window) {
        const auto* level = window.Row(0);
        // The unit is shown in its short form, dB for the curve's dB SPL, just as Ohm appears as
        // ohm further down.
        EXPECT_EQ(Entries(*level->cmbYRange), QStringList({"5 dB", "10 dB", "50 dB", "100 dB"}));
        EXPECT_EQ(level->cmbYMin->count(), 12);
        EXPECT_EQ(level->cmbYMin->currentText(), QString("0 dB"));
        EXPECT_EQ(level->cmbYRange->currentText(), QString("50 dB"));
        // A span of 180 has no entry, so nothing is selected and the value stands as text in the
        // editable box.
        EXPECT_EQ(window.Row(1)->cmbYRange->currentIndex(), -1);
        EXPECT_EQ(window.Row(1)->cmbYRange->currentText(), QString("180 deg"));
        EXPECT_EQ(window.Row(1)->cmbYMin->currentText(), QString("-180 deg"));
        EXPECT_EQ(window.Row(2)->cmbYMin->currentText(), QString("2 ohm"));
    });
    // OK reads the number back from such a text, so values without an entry are not lost.
    EXPECT_EQ(store.CurveYRange(1), 180);
    EXPECT_EQ(store.CurveYMin(2), 2);
}

TEST_F(BodeGraphDialog, ANewSpanSetsTheMajorStep)
{
    // The rounds share one store, so each span differs from the one before it and counts as new.
    Enable(0);
    const struct
    {
        const char* span;
        float step;
    } cases[] = {{"60 dB", 10}, {"20 dB", 5}, {"10 dB", 1}};
    for (const auto& c : cases) {
        // The text is typed into the box instead of being picked, so a span need not be one of the
        // list's entries.
        Open([&](frmBodeGraphPreferences& window) { window.Row(0)->cmbYRange->setEditText(c.span); });
        EXPECT_EQ(store.Curve(0).YMaxStep, c.step) << c.span;
    }
    // A curve whose scale may not change keeps it.
    store.SetEnableCurveScale(0, false);
    Open([&](frmBodeGraphPreferences& window) { window.Row(0)->cmbYRange->setEditText("100 dB"); });
    // Still the 10 dB of the last round; the 100 dB typed into the locked row is dropped.
    EXPECT_EQ(store.CurveYRange(0), 10);
}

TEST_F(BodeGraphDialog, PenWidthBoxesHoldOneTwoOrNothing)
{
    Enable(0);
    Enable(1);
    store.SetCurveWidth(0, 3);
    Open([this](frmBodeGraphPreferences& window) {
        // The stored width 3 is cut to 2 while the dialog is being filled, and that alone gives
        // the first beep.
        EXPECT_EQ(window.Row(0)->TxtSpessore->ShownText(), QString("2"));
        EXPECT_EQ(host.messages.beeps, 1);
        const struct
        {
            const char* typed;
            const char* shown;
            // The beeps belong to corrected input. Typing 3 becomes 2 and typing 0 becomes 1, each
            // with a beep; 2 is accepted silently, and so is an empty box, because a user empties
            // it before typing anew.
            int beeps;
        } cases[] = {{"3", "2", 1}, {"0", "1", 1}, {"x", "1", 1}, {"2", "2", 0}, {"", "", 0}};
        QLineEdit& box = *window.Row(1)->TxtSpessore;
        for (const auto& c : cases) {
            // The counter runs on through the whole test, so each case is measured from its own
            // start.
            const int before = host.messages.beeps;
            box.setText(c.typed);
            EXPECT_EQ(box.text(), QString(c.shown)) << c.typed;
            EXPECT_EQ(host.messages.beeps - before, c.beeps) << c.typed;
        }
    });
    // The corrected width reaches the store on OK although nobody touched this box.
    EXPECT_EQ(store.CurveWidth(0), 2);
    EXPECT_EQ(store.CurveWidth(1), 1); // the emptied box
}

TEST_F(BodeGraphDialog, TheDecadeListFollowsTheAxisStart)
{
    Enable(0);
    store.SetxRange(3);
    Open([](frmBodeGraphPreferences& window) {
        EXPECT_EQ(window.cmbFreqMin->currentText(), QString("20 Hz"));
        // The list stops where the axis would pass 200 kHz: from 20 Hz that is after 4 decades,
        // from 2 Hz after 5.
        EXPECT_EQ(window.cmbFreqRange->count(), 4);
        EXPECT_EQ(window.cmbFreqRange->currentText(), QString("3 dec."));
        window.cmbFreqMin->setCurrentIndex(0); // 2 Hz
        EXPECT_EQ(window.cmbFreqRange->count(), 5);
        window.cmbFreqRange->setCurrentIndex(4);
        window.cmbFreqMin->setCurrentIndex(1); // 20 Hz: 5 decades is no entry, the first is taken
        EXPECT_EQ(window.cmbFreqRange->count(), 4);
        EXPECT_EQ(window.cmbFreqRange->currentIndex(), 0);
    });
    // The range is 1 because the list fell back to its first entry, one decade, when the start
    // returned to 20 Hz.
    EXPECT_EQ(store.xMin(), 20);
    EXPECT_EQ(store.xRange(), 1);
}

TEST_F(BodeGraphDialog, PenListsRebuildEachOtherOnceThroughTheirGuards)
{
    Enable(0);
    // Both switches are needed; with pen-down alone the list stays empty, as the next test shows.
    store.SetEnablePenDown(true);
    store.SetEnablePenUp(true);
    Open([](frmBodeGraphPreferences& window) {
        // Each list holds only values that leave room for the other limit: pen-down ends below
        // 20000 Hz, pen-up starts above 20 Hz.
        EXPECT_EQ(Entries(*window.cmbPenDown), QStringList({"20 Hz", "200 Hz", "2000 Hz"}));
        EXPECT_EQ(window.cmbPenDown->currentText(), QString("20 Hz"));
        EXPECT_EQ(Entries(*window.cmbPenUp), QStringList({"200 Hz", "2000 Hz", "20000 Hz"}));
        EXPECT_EQ(window.cmbPenUp->currentText(), QString("20000 Hz"));
        window.cmbPenDown->setCurrentIndex(1); // 200 Hz: the pen-up list starts above it
        EXPECT_EQ(Entries(*window.cmbPenUp), QStringList({"2000 Hz", "20000 Hz"}));
        window.cmbPenUp->setCurrentIndex(0); // 2000 Hz
        // Pen-up at 2000 Hz removes 2000 from the pen-down list. 20 Hz, offered before the first
        // choice, is gone as well, so only the selected 200 Hz is left.
        EXPECT_EQ(Entries(*window.cmbPenDown), QStringList({"200 Hz"}));
    });
    EXPECT_EQ(store.PenDown(), 200);
    EXPECT_EQ(store.PenUp(), 2000);
}

TEST_F(BodeGraphDialog, AnOfferedPenDownAloneStaysEmptyAndClampsToTheAxis)
{
    Enable(0);
    store.SetEnablePenDown(true);
    store.SetPenDown(200);
    store.SetPenUp(2000);
    Open([](frmBodeGraphPreferences& window) { EXPECT_EQ(window.cmbPenDown->count(), 0); });
    // With nothing to select, OK does not keep the stored 200 and 2000 Hz but opens the pen range
    // to the whole axis.
    EXPECT_EQ(store.PenDown(), 20);
    EXPECT_EQ(store.PenUp(), 20000);
}

TEST_F(BodeGraphDialog, VisibilityChangesAreAnnouncedBeforeThePropertiesChange)
{
    Enable(3);
    Enable(4);
    // No curve owns the scale now. After OK it belongs to curve 3, the lower of the two enabled
    // ones.
    store.SetScaleCurve(0, -1);
    std::vector<QString> events;
    // Both handlers write into one list, so the order of the two signals can be checked and not
    // only their number.
    QObject::connect(&graph, &BodeGraph::CurveVisibleChanged, [&] { events.push_back("visible"); });
    QObject::connect(&graph, &BodeGraph::PropertiesChanged, [&] { events.push_back("properties"); });
    Open([](frmBodeGraphPreferences&) {});
    EXPECT_EQ(events, std::vector<QString>({"properties"}));
    EXPECT_EQ(store.ScaleCurve(0), 3);

    events.clear();
    // Raised beforehand to show that OK takes it down; a cancel leaves it up, as the next test
    // checks.
    host.state.DialogCancelled = true;
    Open([](frmBodeGraphPreferences& window) { window.Row(3)->ChkCurva->setChecked(false); });
    EXPECT_EQ(events, std::vector<QString>({"visible", "properties"}));
    EXPECT_FALSE(store.CurveVisible(3));
    EXPECT_FALSE(host.state.DialogCancelled);
}

TEST_F(BodeGraphDialog, AnyWayOutButOkIsCancelAndChangesNothingButTheScaleSwitch)
{
    QTemporaryDir folder;
    // Curve 0 is enabled but its scale is locked, so opening the dialog turns the scale switch
    // off.
    Enable(0, false);
    store.SetPropertiesFile(folder.filePath("graph"));
    // The file is saved with the switch already off, the state the dialog is to leave. It is then
    // turned on again before the first opening, so the final comparison covers that one change
    // too.
    store.SetEnableScaleChange(false);
    store.SaveProperties();
    QFile file(folder.filePath("graph.prs"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = file.readAll();
    file.close();

    store.SetEnableScaleChange(true);
    QSignalSpy changed(&graph, &BodeGraph::PropertiesChanged);
    // The Cancel button, the Escape key and the window's close button have to end the same way.
    const std::vector<std::function<void(frmBodeGraphPreferences&)>> exits{
        [](frmBodeGraphPreferences& w) { w.Command2->click(); },
        [](frmBodeGraphPreferences& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmBodeGraphPreferences& w) { w.close(); },
    };
    host.state.DialogCancelled = true;
    for (const auto& leave : exits) {
        QString exit;
        host.modal.workDialog = [&](QDialog& dialog) {
            auto& window = dynamic_cast<frmBodeGraphPreferences&>(dialog);
            // Edits that would reach the store with OK, so the comparison at the end can tell
            // whether a cancel dropped them.
            window.ChkTitolo->setChecked(false);
            window.Row(0)->txtCurva->setText("changed");
            leave(window);
            // Read inside the callback, while the window still exists.
            exit = window.ExitValue();
            return dialog.result();
        };
        graph.ShowProperties();
        EXPECT_EQ(exit, QString("Cancel"));
    }
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(host.state.DialogCancelled);
    EXPECT_FALSE(host.state.DialogoModaleAperto);
    // A second save of the same store compares every setting the file holds at once, without
    // naming them one by one.
    store.SaveProperties();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
}

TEST_F(BodeGraphDialog, AnAxisStartWithoutAnEntryIsKept)
{
    Enable(0);
    store.SetxMin(200);
    store.SetxRange(2);
    // The start list has no 200 Hz, so nothing is selected, and OK must leave both the start and
    // its two decades alone.
    Open([](frmBodeGraphPreferences& window) { EXPECT_EQ(window.cmbFreqMin->currentIndex(), -1); });
    EXPECT_EQ(store.xMin(), 200);
    EXPECT_EQ(store.xRange(), 2);
}

TEST_F(BodeGraphDialog, TwoHertzOverFiveDecadesIsDrawnSavedAndReloaded)
{
    QTemporaryDir folder;
    Enable(0);
    Open([](frmBodeGraphPreferences& window) {
        // The start comes first: the fifth entry of the decade list exists only while the axis
        // starts at 2 Hz.
        window.cmbFreqMin->setCurrentIndex(0);
        window.cmbFreqRange->setCurrentIndex(4);
    });
    EXPECT_EQ(store.xMin(), 2);
    EXPECT_EQ(store.xRange(), 5);
    // The pen range now covers the whole curve up to its last point, 500, which lies on the right
    // edge of the plot.
    EXPECT_EQ(store.Settings().PenUpIndex, 500);
    EXPECT_EQ(graph.View().PointX(store, 0), graph.View().GraphX1());
    EXPECT_EQ(graph.View().PointX(store, 500), graph.View().GraphX2());
    std::vector<BodeAxes::ScaleLabel> labels;
    // The width is in twips: 800 pixels of 15 make 12000.
    BodeAxes::BuildScales(store, graph.View(), FixedTextMeasure(), 12000, false, labels);
    QStringList texts;
    for (const auto& label : labels)
        texts.append(label.Text);
    // Two hertz times ten five times over is 200000, so the axis is labelled from 2 to 200k.
    EXPECT_TRUE(texts.contains("2"));
    EXPECT_TRUE(texts.contains("200k"));

    store.SetPropertiesFile(folder.filePath("wide"));
    store.SaveProperties();
    FakeLanguageTexts otherTexts;
    // A new store with texts of its own, so the values below can only have come from the file.
    BodeCurveStore reloaded(otherTexts);
    reloaded.SetPropertiesFile(folder.filePath("wide"));
    EXPECT_EQ(reloaded.xMin(), 2);
    EXPECT_EQ(reloaded.xRange(), 5);
}

TEST_F(BodeGraphDialog, AGridStyleWithoutAnOptionIsKept)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 3; });
    Open([](frmBodeGraphPreferences& window) {
        // No button stands for style 3. With none pressed, OK has no choice to store and the style
        // stays.
        for (QRadioButton* option : window.OptGriglia)
            EXPECT_FALSE(option->isChecked());
    });
    EXPECT_EQ(store.GridStyle(), 3);
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = 1; });
    Open([](frmBodeGraphPreferences& window) { window.OptGriglia[0]->setChecked(true); });
    EXPECT_EQ(store.GridStyle(), 0);
}

TEST_F(BodeGraphDialog, ColoursComeFromTheColourDialog)
{
    Enable(0);
    // Swatches and curve colours have separate permissions, and this test uses both.
    store.SetEnableColorsChange(true);
    store.SetEnableCurvesColorChange(true);
    host.colours.answer = QColor(10, 20, 30);
    Open([](frmBodeGraphPreferences& window) {
        EXPECT_FALSE(window.LblColore[1]->isHidden());
        QTest::mouseClick(window.LblColore[1], Qt::LeftButton);
        // The name boxes take the plot's new background at once, before OK, so a curve's colour is
        // judged against the right ground.
        EXPECT_EQ(window.Row(0)->txtCurva->palette().color(QPalette::Base), QColor(10, 20, 30));
        // A double click on a curve's name picks its colour, where the swatches take a single
        // click.
        QTest::mouseDClick(window.Row(0)->txtCurva, Qt::LeftButton);
    });
    EXPECT_EQ(store.GraphBackColor(), RgbColour(10, 20, 30));
    EXPECT_EQ(store.CurveColor(0), RgbColour(10, 20, 30));
    // The colour dialog opens on the current colour, here the plot's white background.
    EXPECT_EQ(host.colours.starts.front(), QColor(255, 255, 255));

    host.colours.answer = QColor(); // cancelled: the swatch keeps its colour
    Open([](frmBodeGraphPreferences& window) { QTest::mouseClick(window.LblColore[0], Qt::LeftButton); });
    EXPECT_EQ(store.BackColor(), RgbColour(255, 255, 255));
}

TEST_F(BodeGraphDialog, CaptionsTakeTypingOnlyWhenEditable)
{
    Enable(0);
    for (const bool editable : {false, true}) {
        store.SetEnableCurvesCaptionChange(editable);
        store.SetCurveCaption(0, "Woofer");
        // Real key presses, since a text set by code would get past a read-only box.
        Open([](frmBodeGraphPreferences& window) { QTest::keyClicks(window.Row(0)->txtCurva, "X"); });
        EXPECT_EQ(store.CurveCaption(0) != "Woofer", editable);
    }
}

TEST(frmBodeGraphPreferences, SwatchTextIsBlackOnLightColoursAndWhiteOtherwise)
{
    QLabel swatch;
    // The limit lies between the numbers 0x7FFFFF and 0x808080. The first gets white text although
    // two of its channels are full, so the colour's number counts here and not how bright it
    // looks. A negative number gets white as well.
    const struct
    {
        std::int32_t colour;
        QColor text;
    } cases[] = {{0x808080, Qt::black}, {0x7FFFFF, Qt::white}, {-2147483643, Qt::white}};
    for (const auto& c : cases) {
        frmBodeGraphPreferences::ParseColor(swatch, c.colour);
        EXPECT_EQ(swatch.palette().color(QPalette::WindowText), c.text) << c.colour;
    }
}
