#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/CurveFamilies.h"
#include "results/ResultsWindowFixture.h"
#include "results/ScaleBadge.h"
#include "support/UndoSnapshotPeer.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRoom.h"
#include "widgets/QtColour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class Interaction : public ResultsWindowTest
{
protected:
    Interaction()
    {
        t.GeometryChain();
        t.P().Aperto = RecordTrue;
        window = Create();
        window->show();
    }
    std::unique_ptr<frmGrafici> window;
};

TEST_F(Interaction, AUsersSwitchWritesItsFlagAndRecomputesKeepingTheTraces)
{
    t.state.AggiornamentoInCorso = true;
    AggiornaCheckGrafici(*window);
    t.state.AggiornamentoInCorso = false;
    QSignalSpy cleared(&t.response, &BodeCurveStore::HistoryCleared);
    for (bool ticked : {false, true}) {
        const int turns = t.turns;
        ControlsOf(*window).chkFlagRisposta->click();
        EXPECT_EQ(t.P().Sistema.Valore(SisUsaRisposta).ToBoolean(), ticked);
        EXPECT_GT(t.turns, turns);
    }
    EXPECT_EQ(cleared.count(), 0);
}

// By the mouse and by the keys alike: Tab stops on the picture, and Space is its click.
TEST_F(Interaction, UndoGoesBackToTheSnapshotCommitsWayZeroAndClearsEveryTrace)
{
    ImageControl* undo = ControlsOf(*window).imgUndo;
    EXPECT_EQ(undo->focusPolicy(), Qt::TabFocus);
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "Space" : "click");
        t.filters.commits.clear();
        t.filters.onCommit = [&](int) { window->SetUndoEnabled(false); }; // as the filter window's commit
        SetUndoSnapshot(t.state, t.P());
        t.P().Via(1).R(1).Valore = 4.7f;
        window->SetUndoEnabled(true);
        QSignalSpy response(&t.response, &BodeCurveStore::HistoryCleared),
            impedance(&t.impedance, &BodeCurveStore::HistoryCleared), fine(&t.fine, &BodeCurveStore::HistoryCleared),
            polar(&t.polar, &PolarCurveStore::HistoryCleared);
        if (byKeys)
            QTest::keyClick(undo, Qt::Key_Space);
        else
            QTest::mouseClick(undo, Qt::LeftButton);
        EXPECT_EQ(t.P(), t.state.CopiaProgetto);
        EXPECT_EQ(t.filters.commits, std::vector<int>{0});
        EXPECT_FALSE(undo->isEnabled());
        for (QSignalSpy* spy : {&response, &impedance, &fine, &polar})
            EXPECT_GE(spy->count(), 1);
        for (const BodeCurveStore* store : {&t.response, &t.impedance, &t.fine})
            EXPECT_EQ(store->HistoryPosition(), -1);
    }
    // The refresh picture, by Enter.
    EXPECT_EQ(ControlsOf(*window).imgAggiornaGrafici->focusPolicy(), Qt::TabFocus);
    QSignalSpy cleared(&t.response, &BodeCurveStore::HistoryCleared);
    QTest::keyClick(ControlsOf(*window).imgAggiornaGrafici, Qt::Key_Return);
    EXPECT_GE(cleared.count(), 1);
}

TEST_F(Interaction, FineClearsItsTracesOnceAProject)
{
    QSignalSpy cleared(&t.fine, &BodeCurveStore::HistoryCleared);
    t.state.StoriaFineAzzerata = false;
    window->lbl5dB_Click();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(ControlsOf(*window).txtAngolo_Verticale_mic->isEnabled());
    EXPECT_TRUE(ControlsOf(*window).txtDistanza_mic[1]->isEnabled()); // the polar tab's boxes stay usable
    EXPECT_FALSE(ControlsOf(*window).lbl5dB->isEnabled());            // the scale shown cannot be clicked
    window->lbl50dB_Click();
    window->lbl5dB_Click();
    EXPECT_EQ(cleared.count(), 1);
    t.state.StoriaFineAzzerata = false; // another project opened
    window->lbl50dB_Click();
    window->lbl5dB_Click();
    EXPECT_EQ(cleared.count(), 2);
    // Resizes keep the fine graph shown.
    ControlsOf(*window).picGraph1->resize(ControlsOf(*window).picGraph1->size() + QSize(20, 20));
    EXPECT_FALSE(window->BodeGraph1(2).isHidden());
    EXPECT_TRUE(window->BodeGraph1(0).isHidden());
}

// The response graph not on show is not placed while hidden; shown by its scale badge after the
// box was resized, it takes the place of the graph on show, and its picture is drawn at that size.
TEST_F(Interaction, AScaleBadgeShowsItsGraphAtThePlaceOfTheOneItReplaces)
{
    for (const bool toFine : {true, false, true}) {
        SCOPED_TRACE(toFine ? "to the fine scale" : "to the 50 dB scale");
        ControlsOf(*window).picGraph1->resize(ControlsOf(*window).picGraph1->size() + QSize(30, 16));
        const QRect place = window->BodeGraph1(toFine ? 0 : 2).geometry();
        if (toFine)
            window->lbl5dB_Click();
        else
            window->lbl50dB_Click();
        BodeGraph& shown = window->BodeGraph1(toFine ? 2 : 0);
        ASSERT_FALSE(shown.isHidden());
        EXPECT_EQ(shown.geometry(), place);
        EXPECT_EQ(shown.Picture().size(), place.size() * shown.devicePixelRatio());
    }
}

TEST_F(Interaction, ConfirmedResponsePropertiesShareTheBackColourAndImpedanceOnesDoNot)
{
    const auto picBack = [&] { return FromQColor(ControlsOf(*window).picGraph1->palette().color(QPalette::Window)); };
    t.impedance.SetBackColor(0x112233);
    emit window->BodeGraph1(1).PropertiesChanged();
    EXPECT_NE(t.response.BackColor(), 0x112233);
    EXPECT_NE(picBack(), 0x112233);

    t.fine.SetBackColor(0x445566);
    emit window->BodeGraph1(2).PropertiesChanged();
    EXPECT_EQ(t.response.BackColor(), 0x445566);
    EXPECT_EQ(picBack(), 0x445566);
    t.response.SetBackColor(0x778899);
    emit window->BodeGraph1(0).PropertiesChanged();
    EXPECT_EQ(t.fine.BackColor(), 0x778899);
    EXPECT_EQ(picBack(), 0x778899);

    // A curve shown or hidden in the dialog recomputes before the colours are carried over.
    const int turns = t.turns;
    emit window->BodeGraph1(0).CurveVisibleChanged();
    EXPECT_GT(t.turns, turns);
}

TEST_F(Interaction, ADoubleClickMovesAPressedLookControlOnlyOnce)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{ControlsOf(*window).imgAggiornaGrafici, ControlsOf(*window).lbl50dB}) {
        control->setEnabled(true);
        const QPoint at = control->pos();
        QTest::mousePress(control, Qt::LeftButton);
        EXPECT_EQ(control->pos(), at + QPoint(1, 1));
        QTest::mouseRelease(control, Qt::LeftButton);
        QTest::mouseDClick(control, Qt::LeftButton); // a second release without a second press
        QTest::mouseRelease(control, Qt::LeftButton);
        EXPECT_EQ(control->pos(), at);
    }
}

TEST_F(Interaction, KeysFromAListeningBoxReachTheShortcutsOnce)
{
    QTest::keyClick(ControlsOf(*window).txtDistanza_mic[0], Qt::Key_F5);
    QTest::keyClick(ControlsOf(*window).txtFVert, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shortcuts.keys, (std::vector<int>{Qt::Key_F5, Qt::Key_Control, Qt::Key_N}));
}

TEST_F(Interaction, TabsStackTheirImagesAndThePolarTabShowsItsMenuEntriesForGood)
{
    const auto order = [&] {
        std::vector<int> stack; // tab images and labels from back to front
        for (QObject* child : window->children())
            for (int i = 0; i < 3; ++i) {
                if (child == ControlsOf(*window).imgTab[static_cast<std::size_t>(i)])
                    stack.push_back(10 + i);
                if (child == ControlsOf(*window).lblTab[static_cast<std::size_t>(i)])
                    stack.push_back(20 + i);
            }
        return stack;
    };
    window->imgTab_Click(0);
    // Tab 0 in front of the others; the labels always in front (the third one's caption would
    // begin under the second tab's picture).
    EXPECT_EQ(order(), (std::vector<int>{12, 11, 10, 20, 21, 22}));
    EXPECT_TRUE(ControlsOf(*window).picTabPanel[0]->isVisible());
    EXPECT_EQ(graphMenu.shown, 0);
    window->imgTab_Click(1);
    EXPECT_EQ(order(), (std::vector<int>{12, 10, 11, 20, 21, 22}));
    EXPECT_TRUE(ControlsOf(*window).picTabPanel[1]->isVisible());
    EXPECT_FALSE(ControlsOf(*window).picTabPanel[0]->isVisible());
    EXPECT_EQ(graphMenu.shown, 1);
    window->imgTab_Click(2);
    EXPECT_EQ(order(), (std::vector<int>{11, 10, 12, 20, 21, 22}));
    window->imgTab_Click(7); // only recorded, and the labels brought forward
    EXPECT_EQ(t.state.SchedaGraficoCorrente, 7);
    EXPECT_TRUE(ControlsOf(*window).picTabPanel[2]->isVisible());
    window->imgTab_Click(0);
    EXPECT_EQ(graphMenu.shown, 1); // nothing hides the entries again
}

TEST_F(Interaction, ThePendingPolarDiagramIsComputedOnceWhenItsPanelIsLaidOut)
{
    const auto computed = [&] { return t.results.references.size(); };
    for (int mode : {3, 5}) {
        t.state.Environment(EnvLayout) = Variant::Integer16(static_cast<int16_t>(mode));
        if (mode == 5) { // what the layout routines do for the small-screen mode
            ControlsOf(*window).imgTab[2]->show();
            ControlsOf(*window).lblTab[2]->show();
            ControlsOf(*window).picGraph2->setParent(ControlsOf(*window).picTabPanel[1]);
            ControlsOf(*window).picGraph3->setParent(ControlsOf(*window).picTabPanel[2]);
            ControlsOf(*window).picGraph2->show();
            ControlsOf(*window).picGraph3->show();
        }
        const int polarPanel = mode == 5 ? 2 : 1;
        const int otherPanel = mode == 5 ? 1 : 0;
        t.state.PolareDaAggiornare = true;
        auto before = computed();
        window->imgTab_Click(otherPanel);
        ControlsOf(*window).picTabPanel[static_cast<std::size_t>(otherPanel)]->resize(3000 / 15, 3000 / 15);
        EXPECT_EQ(computed(), before) << mode;
        window->imgTab_Click(polarPanel);
        ControlsOf(*window).picTabPanel[static_cast<std::size_t>(polarPanel)]->resize(4000 / 15, 4000 / 15);
        EXPECT_EQ(computed(), before + 1) << mode;
        EXPECT_FALSE(t.state.PolareDaAggiornare);
        ControlsOf(*window).picTabPanel[static_cast<std::size_t>(polarPanel)]->resize(4200 / 15, 4200 / 15);
        EXPECT_EQ(computed(), before + 1) << mode; // once
    }
    // In the small-screen mode the response box takes its whole panel.
    window->imgTab_Click(0);
    ControlsOf(*window).picTabPanel[0]->resize(6000 / 15, 6000 / 15);
    EXPECT_EQ(ControlsOf(*window).picGraph1->geometry(), QRect(8, 8, 384, 384));
}

TEST_F(Interaction, PanelsWithoutTabsMoveUpAndTakeABorderOfTheirOwn)
{
    window->imgTab_Click(0);
    window->resize(741, 519);
    EXPECT_EQ(ControlsOf(*window).picTabPanel[0]->y(), 57); // 855 twips, under the tabs
    const QImage outlined = ControlsOf(*window).picTabPanel[0]->grab().toImage();
    EXPECT_EQ(outlined.pixelColor(0, outlined.height() / 2), QColor(76, 89, 93));
    const int underTab = ControlsOf(*window).imgTab[0]->x() - ControlsOf(*window).picTabPanel[0]->x()
        + ControlsOf(*window).imgTab[0]->width() / 2;
    EXPECT_EQ(outlined.pixelColor(underTab, 0), ControlsOf(*window).picTabPanel[0]->palette().color(QPalette::Window));

    // A window too narrow for the switch strip leaves it where it was.
    QPoint strip = ControlsOf(*window).chkFlagPavimento->pos();
    window->resize(120, 519);
    EXPECT_EQ(ControlsOf(*window).chkFlagPavimento->pos(), strip);

    for (ImageControl* tab : ControlsOf(*window).imgTab) // the freely placed layout shows no tabs
        tab->hide();
    window->resize(742, 519);
    EXPECT_EQ(ControlsOf(*window).picTabPanel[0]->y(), 32); // 480 twips, the tabs' row
    const QImage bordered = ControlsOf(*window).picTabPanel[0]->grab().toImage();
    EXPECT_NE(bordered.pixelColor(0, bordered.height() / 2), QColor(76, 89, 93));

    // Without tabs, a window that holds the strip only by itself gives it a second line of the
    // caption strip, and the panels start a line lower; one too narrow even for that leaves it.
    const int stripWidth = window->width() - ControlsOf(*window).chkFlagFiltro->x();
    window->resize(stripWidth + 20, 519);
    EXPECT_EQ(BoxPlace(*ControlsOf(*window).chkFlagPavimento).y(), 28); // 75 + 345 twips
    EXPECT_EQ(ControlsOf(*window).imgCaption->height(), 46);
    EXPECT_EQ(ControlsOf(*window).picTabPanel[0]->y(), 55); // 480 + 345 twips
    EXPECT_GE(ControlsOf(*window).chkFlagFiltro->x(), 0);
    strip = ControlsOf(*window).chkFlagPavimento->pos();
    window->resize(120, 519);
    EXPECT_EQ(ControlsOf(*window).chkFlagPavimento->pos(), strip);
}

} // namespace
