// The graphs' properties dialogs by the keyboard: each opens on the chosen grid style, Tab reaches
// every colour (the five swatches and each curve's caption box) with the focus mark shown, Space
// opens the colour dialog on the focused one, and Enter presses OK.
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/EditAppearance.h"
#include "graphs/bode/frmBodeGraphPreferences.h"
#include "graphs/common/GraphColour.h"
#include "graphs/polar/PolarGraph.h"
#include "graphs/polar/frmPolarGraphPreferences.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/Patience.h"
#include "widgets/KeyboardOwner.h"
#include "widgets/QtColour.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace {

constexpr int kFineGrid = 2;
constexpr std::array<int, 2> kCurves{0, 2};

void ChooseFineGrid(BodeCurveStore& store)
{
    EditAppearance(store, [](BodeAppearance& look) { look.GridStyle = kFineGrid; });
}
void ChooseFineGrid(PolarCurveStore& store) { store.SetGridStyle(kFineGrid); }

// A graph of each kind on fakes, with two curves and every colour open to change, its grid the
// fine one; the dialog is shown and active while `work` presses keys in it. The keyboard has the
// program's owner.
template <class Store, class Graph, class Dialog>
struct GraphUnderKeys
{
    KeyboardOwner keyboard;
    FakeLanguageTexts texts;
    FakeGraphHost host;
    Store store{texts};
    Graph graph{store, texts};

    explicit GraphUnderKeys(bool captionsEditable = false)
    {
        graph.SetHost(host.Host());
        graph.resize(700, 500);
        for (const int curve : kCurves) {
            store.SetCurveEnabled(curve, true);
            store.SetCurveVisible(curve, true);
        }
        store.SetEnableColorsChange(true);
        store.SetEnableCurvesColorChange(true);
        store.SetEnableCurvesCaptionChange(captionsEditable);
        ChooseFineGrid(store);
    }

    void Open(const std::function<void(Dialog&)>& work)
    {
        host.modal.workDialog = [&](QDialog& dialog) {
            auto& window = dynamic_cast<Dialog&>(dialog);
            window.show();
            QApplication::setActiveWindow(&window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
            work(window);
            window.hide();
            return dialog.result();
        };
        graph.ShowProperties();
    }

    // The five colours of the graph and its curves' colours.
    std::vector<std::int32_t> Colours() const
    {
        std::vector<std::int32_t> colours{store.BackColor(), store.GraphBackColor(), store.GridFineColor(),
                                          store.GridColor(), store.TitleColor()};
        for (const int curve : kCurves)
            colours.push_back(store.CurveColor(curve));
        return colours;
    }

    // The controls of the colours in the order of Colours().
    static std::vector<QWidget*> ColourControls(Dialog& window)
    {
        std::vector<QWidget*> controls(window.LblColore.begin(), window.LblColore.end());
        for (const int curve : kCurves)
            controls.push_back(window.Row(curve)->txtCurva);
        return controls;
    }
};

using BodeUnderKeys = GraphUnderKeys<BodeCurveStore, BodeGraph, frmBodeGraphPreferences>;
using PolarUnderKeys = GraphUnderKeys<PolarCurveStore, PolarGraph, frmPolarGraphPreferences>;

void PressInFocus(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

// Whether the control shows something while it holds the focus that it does not show without.
bool ShowsAFocusMark(QWidget& control)
{
    control.setFocus(Qt::TabFocusReason);
    const QImage focused = control.grab().toImage();
    control.clearFocus();
    return focused != control.grab().toImage();
}

template <class Under>
void OpensOnTheChosenGridAndTabReachesEveryColour()
{
    Under g;
    bool opened = false;
    g.Open([&](auto& window) {
        opened = true;
        EXPECT_EQ(QApplication::focusWidget(), window.OptGriglia[kFineGrid]) << "the chosen grid style";
        std::set<QWidget*> reached;
        for (int tab = 0; tab < 60; ++tab) {
            reached.insert(QApplication::focusWidget());
            PressInFocus(Qt::Key_Tab);
        }
        for (QWidget* control : Under::ColourControls(window)) {
            EXPECT_TRUE(reached.contains(control)) << control->metaObject()->className();
            EXPECT_TRUE(ShowsAFocusMark(*control)) << control->metaObject()->className();
        }
        // On a dark colour the mark is drawn light.
        QLabel& plotArea = *window.LblColore[1];
        GraphPreferencesDialog::ParseColor(plotArea, 0);
        EXPECT_TRUE(ShowsAFocusMark(plotArea));
    });
    EXPECT_TRUE(opened);
}

TEST(GraphPropertiesByKeys, TheWindowOpensOnTheChosenGridAndTabReachesEveryColourWithItsMark)
{
    OpensOnTheChosenGridAndTabReachesEveryColour<BodeUnderKeys>();
    OpensOnTheChosenGridAndTabReachesEveryColour<PolarUnderKeys>();
}

// Space on the k-th colour control opens the colour dialog on its colour; Enter, still there,
// presses OK, and the graph takes that colour and no other change of colour.
template <class Under>
void SpacePicksTheFocusedColourAndEnterConfirms()
{
    for (std::size_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        Under g;
        const std::vector<std::int32_t> before = g.Colours();
        g.host.colours.answer = QColor(12, 34, 56);
        g.Open([&](auto& window) {
            Under::ColourControls(window)[k]->setFocus(Qt::TabFocusReason);
            PressInFocus(Qt::Key_Space);
            PressInFocus(Qt::Key_Return);
        });
        ASSERT_EQ(g.host.colours.starts.size(), 1u);
        EXPECT_EQ(FromQColor(g.host.colours.starts.front()), before[k]) << "the dialog starts on the colour";
        std::vector<std::int32_t> expected = before;
        expected[k] = RgbColour(12, 34, 56);
        EXPECT_EQ(g.Colours(), expected);
    }
}

TEST(GraphPropertiesByKeys, SpacePicksTheFocusedColourAndEnterPressesOk)
{
    SpacePicksTheFocusedColourAndEnterConfirms<BodeUnderKeys>();
    SpacePicksTheFocusedColourAndEnterConfirms<PolarUnderKeys>();
}

// The colour dialog took the keyboard, and closing it gave it to another window (with no window
// manager, X gives it to whatever window lies under the pointer): once the colour is chosen the
// properties window is the active one again, with the keyboard on the control the choice came
// from, so the next key (Tab, Enter) reaches it.
template <class Under>
void TheKeyboardComesBackAfterTheColourDialog()
{
    for (std::size_t k : {std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(k);
        Under g;
        QWidget elsewhere;
        // The colour dialog opens over the properties window, as the platform's does, and another
        // window takes the keyboard before it closes.
        g.host.colours.whileOpen = [&elsewhere] {
            QDialog colours(QApplication::activeWindow());
            colours.show();
            elsewhere.show();
            elsewhere.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere, kPatienceMs));
            colours.hide();
        };
        g.Open([&](auto& window) {
            QWidget* control = Under::ColourControls(window)[k];
            control->setFocus(Qt::TabFocusReason);
            PressInFocus(Qt::Key_Space);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
            EXPECT_EQ(QApplication::focusWidget(), control);
        });
        EXPECT_EQ(g.host.colours.starts.size(), 1u);
    }
}

TEST(GraphPropertiesByKeys, TheKeyboardComesBackToTheControlOnceTheColourIsChosen)
{
    TheKeyboardComesBackAfterTheColourDialog<BodeUnderKeys>();
    TheKeyboardComesBackAfterTheColourDialog<PolarUnderKeys>();
}

// Where the captions take typing, Space on a caption types a blank: the curve's colour stays with
// the double click.
TEST(GraphPropertiesByKeys, SpaceTypesABlankInACaptionThatTakesTyping)
{
    BodeUnderKeys g(true);
    g.store.SetCurveCaption(kCurves[0], QStringLiteral("Total"));
    g.Open([](frmBodeGraphPreferences& window) {
        QLineEdit& caption = *window.Row(kCurves[0])->txtCurva;
        caption.setFocus(Qt::TabFocusReason);
        caption.end(false);
        PressInFocus(Qt::Key_Space);
        PressInFocus(Qt::Key_Return);
    });
    EXPECT_TRUE(g.host.colours.starts.empty());
    EXPECT_EQ(g.store.CurveCaption(kCurves[0]), QStringLiteral("Total "));
}

} // namespace
