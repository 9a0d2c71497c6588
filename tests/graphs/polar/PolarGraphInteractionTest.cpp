#include "base/RoundEven.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "graphs/polar/PolarGraph.h"
#include "support/CommittedNumberBox.h"
#include "support/FakeGraphHost.h"
#include "support/FakeLanguageTexts.h"
#include "support/LocaleScope.h"
#include "support/Patience.h"
#include "support/WidgetProbes.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
// A shown 600 x 800 graph of the vertical span -90..90 with four curves: curve c holds
// c * 100 + the element index (the angle, negative angles at angle + 360).
class PolarGraphInteraction : public ::testing::Test
{
protected:
    FakeLanguageTexts texts;
    FakeGraphHost host;
    PolarCurveStore store{texts};
    PolarGraph graph{store, texts};
    QSignalSpy clicks{&graph, &PolarGraph::MouseClick};
    const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};

    PolarGraphInteraction()
    {
        graph.SetHost(host.Host());
        for (int c = 0; c < 4; ++c) {
            for (int a = 0; a <= 360; ++a)
                store.SetCurves(c, a, static_cast<float>(c * 100 + a));
            store.SetCurveEnabled(c, true);
            store.SetCurveVisible(c, true);
        }
        store.SetAngleRange(180);
        store.SetAngleMin(-90);
        graph.resize(600, 800);
        graph.show();
        store.SetCurvesChanged(true);
    }

    // The pixel where the direction meets a circle of 3000 twips around the plot centre.
    QPoint At(double degrees) const
    {
        const PolarGraphSettings& s = store.Settings();
        const double r = degrees * M_PI / 180.0;
        return {static_cast<int>(std::lround((s.PlotCenterX + 3000 * std::cos(r)) / 15)),
                static_cast<int>(std::lround((s.PlotCenterY - 3000 * std::sin(r)) / 15))};
    }
    void Send(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(graph, QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(graph, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Move(QPoint at, Qt::MouseButtons held) { Send(graph, QEvent::MouseMove, at, Qt::NoButton, held); }
    void ClickToolbox(GraphToolbox::ToolboxButton button)
    {
        const QPoint at = graph.Toolbox().ButtonRect(button).center();
        Send(graph.Toolbox(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(graph.Toolbox(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // The cursor panel's position box, which on the polar graph holds the cursor's angle.
    CursorPositionBox& AngleBox() { return graph.CursorPanel().PositionBox(); }
    QString Value(int curve) { return graph.CursorPanel().ValueText(curve); }
    int ClickAngle(int k) const { return clicks.at(k).at(3).toInt(); }
};
}

TEST_F(PolarGraphInteraction, APressOpensThePanelWhereTheCursorWasAndTheNextMovesIt)
{
    Press(At(30));
    EXPECT_TRUE(graph.CursorVisible());
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(store.CursorAngle(), 0);
    EXPECT_EQ(AngleBox().ShownText(), "0 deg");
    EXPECT_EQ(store.MouseX(), At(30).x() * 15);

    Press(At(30));
    EXPECT_EQ(store.CursorAngle(), 30);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), At(30).x() * 15);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), At(30).y() * 15);
    EXPECT_EQ(clicks.at(0).at(2).toInt(), 0);
    EXPECT_EQ(ClickAngle(0), 30);
    EXPECT_EQ(AngleBox().ShownText(), "30 deg");
    EXPECT_EQ(Value(0), "30.00 dB");
    EXPECT_EQ(Value(3), "330.00 dB");
    // The line runs from the centre to the rim at the angle, over the picture only.
    ASSERT_TRUE(graph.CursorLineVisible());
    const QLineF line = graph.CursorLinePixels();
    EXPECT_NEAR(line.p1().x(), store.Settings().PlotCenterX / 15, 0.01);
    EXPECT_NEAR(line.angle(), 30, 0.01);
    EXPECT_NEAR(line.length(), store.Settings().PlotRadius / 15, 0.01);
}

TEST_F(PolarGraphInteraction, ADragReportsEveryMoveWithTheCursorClampedToTheSpan)
{
    graph.ShowCursorPanel();
    Move(At(10), Qt::LeftButton);
    Move(At(120), Qt::LeftButton);
    Move(At(-20), Qt::NoButton);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(ClickAngle(0), 10);
    EXPECT_EQ(ClickAngle(1), 90);
    EXPECT_EQ(store.CursorAngle(), 90);
}

TEST_F(PolarGraphInteraction, ARightPressOnTheOpenPanelHidesItAtOnceAndOpensTheMenu)
{
    graph.ShowCursorPanel();
    graph.SetCursorAngle(20);
    HeightRecorder recorder;
    graph.CursorPanel().installEventFilter(&recorder);
    Press(At(-60), Qt::RightButton);
    EXPECT_TRUE(recorder.heights.empty()); // no roll-up
    EXPECT_FALSE(graph.CursorVisible());
    EXPECT_FALSE(graph.CursorLineVisible());
    EXPECT_EQ(store.CursorAngle(), 20);
    EXPECT_EQ(host.modal.menusShown, 1);
    EXPECT_EQ(host.modal.menuTexts,
              QStringList({"LS201", "LS202 LS203 LS246", "LS202 LS204 LS246", "LS3...", "LS205..."}));
    EXPECT_FALSE(graph.GraphMenu().actions().at(2)->isVisible()); // the data table is not offered
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(PolarGraphInteraction, AMenuDismissedAfterARightPressSwallowsTheNextLeftPressUntilAMove)
{
    Press(At(10), Qt::RightButton);
    Press(At(10));
    EXPECT_FALSE(graph.CursorVisible());
    Move(At(12), Qt::NoButton);
    Press(At(10));
    EXPECT_TRUE(graph.CursorVisible());

    // The menu button's menu leaves presses alone.
    ClickToolbox(GraphToolbox::MenuButton);
    EXPECT_EQ(host.modal.menusShown, 2);
    EXPECT_FALSE(graph.PopupPending());
    Press(At(10));
    EXPECT_TRUE(graph.CursorVisible());

    // A chosen entry ends the hold at once.
    host.modal.chooseEntry = 0;
    QSignalSpy cleared(&graph, &PolarGraph::HistoryCleared);
    Press(At(10), Qt::RightButton);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(graph.PopupPending());
}

TEST_F(PolarGraphInteraction, ArrowsStepTheCursorWithinTheSpanOnlyWhileThePanelIsOpen)
{
    QTest::keyClick(&graph, Qt::Key_Right);
    EXPECT_EQ(store.CursorAngle(), 0);
    graph.ShowCursorPanel();
    graph.SetCursorAngle(89);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up})
        QTest::keyClick(&AngleBox(), key); // the graph sees the box's keys first
    EXPECT_EQ(store.CursorAngle(), 90);
    graph.SetCursorAngle(-89);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(&graph, key);
    EXPECT_EQ(store.CursorAngle(), -90);
    EXPECT_EQ(Value(1), "370.00 dB"); // -90 reads the value stored at 270
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(PolarGraphInteraction, TheAngleBoxTakesAWholeNumberOnEnterAndRefusesAnyOtherText)
{
    const LocaleScope english{QLocale(QLocale::English, QLocale::UnitedStates)};
    graph.ShowCursorPanel();
    CursorPositionBox& angleBox = AngleBox();
    // -10 for a text the box's check does not take: the cursor stays and the box is marked.
    const std::pair<const char*, int> cases[] = {
        {"45 deg", 45}, {"45", 45},        {"200 deg", 90}, {"12.5 deg", 12}, {"13,5", 14},
        {"abc", -10},   {"3,074.16", -10}, {"12,500", -10}, {"1E", -10},
    };
    for (const auto& [text, angle] : cases) {
        graph.SetCursorAngle(-10);
        angleBox.setText(text);
        QTest::keyClick(&angleBox, Qt::Key_Return);
        EXPECT_EQ(store.CursorAngle(), angle) << text;
        const bool refused = angle == -10;
        EXPECT_EQ(angleBox.Refused(), refused) << text;
        EXPECT_EQ(angleBox.ShownText(), refused ? QString::fromLatin1(text) : QString::number(angle) + " deg");
    }
    EXPECT_TRUE(clicks.isEmpty());
}

// Every road a text takes into the cursor's angle box, every text of the number grammar, in both
// locales, then Enter: the cursor goes to the whole degree nearest the number of the text, within
// the drawn angles, or the box is marked and the cursor stays. Up and Down there are the graph's
// keys, which move the cursor: no step of the box to try.
TEST_F(PolarGraphInteraction, EnterPutsTheCursorAtTheNumberOfEveryTextPutInByAnyRoad)
{
    graph.ShowCursorPanel();
    graph.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph, kPatienceMs));
    CursorPositionBox& angleBox = AngleBox();
    const auto open = [&](float) -> NumberBox& {
        graph.SetCursorAngle(-10);
        angleBox.setFocus();
        return angleBox;
    };
    CommittedNumberBox cursorAngle{
        "cursor angle", open, PressEnter, [&] { return store.CursorAngle(); }, FileValueLimits::kFiniteSingle, -10};
    cursorAngle.taken = [&](float angle) {
        return static_cast<float>(
            std::clamp(RoundEven(angle), RoundEven(store.AngleMin()), RoundEven(store.AngleMax())));
    };
    cursorAngle.upAndDownInBox = false;
    // The graph reads the number in front of the box's first blank, as the box shows it ("-30 deg").
    cursorAngle.readsPastBlank = true;
    cursorAngle.partsTexts = {{"-30 deg", true, -30}, {"-30 DEG", true, -30}};
    CheckEveryRoadCommitsInBothLocales(cursorAngle);
}

TEST_F(PolarGraphInteraction, NegativeAnglesReadTheValuesStoredAbove360AndTheFullCircleEndsAt360)
{
    graph.ShowCursorPanel();
    graph.SetCursorAngle(-30);
    EXPECT_EQ(AngleBox().ShownText(), "-30 deg");
    EXPECT_EQ(Value(0), "330.00 dB");
    store.SetAngleRange(360);
    graph.SetCursorAngle(400);
    EXPECT_EQ(store.CursorAngle(), 360);
    EXPECT_EQ(Value(0), "360.00 dB");
    EXPECT_EQ(Value(2), "560.00 dB");
}

TEST_F(PolarGraphInteraction, TheBackdropIsTheDiagramAt30PercentTakenOncePerOpening)
{
    store.SetGraphBackColor(RgbColour(0, 0, 255));
    graph.ShowCursorPanel();
    GraphCursorPanel& panel = graph.CursorPanel();
    // The whole panel unrolled to a multiple of 30 twips, hanging from the toolbox's right end.
    EXPECT_EQ(panel.geometry().right(), graph.Toolbox().geometry().right());
    EXPECT_EQ(panel.y(), graph.Toolbox().geometry().bottom());
    EXPECT_EQ((panel.height() * 15) % 30, 0);
    const QImage backdrop = panel.Backdrop();
    ASSERT_EQ(backdrop.size(), QSize(panel.width() - 2, RoundEven(panel.Layout().Height / 15.0) - 2));
    const QPoint inside(5, 5);
    const QRgb under = graph.Picture().pixel(panel.pos() + QPoint(1, 1) + inside);
    const QRgb shown = backdrop.pixel(inside);
    EXPECT_NEAR(qRed(shown), qRed(under) * 0.3, 1.5);
    EXPECT_NEAR(qBlue(shown), qBlue(under) * 0.3 + 255 * 0.7, 1.5);

    graph.SetCursorAngle(10);
    store.SetCurves(0, 10, -3.5f);
    store.SetBackColor(RgbColour(255, 0, 0)); // a repaint with another picture
    EXPECT_EQ(panel.Backdrop(), backdrop);
    EXPECT_EQ(Value(0), "-3.50 dB");
}

TEST_F(PolarGraphInteraction, TheCursorButtonTogglesThePanelAndTheHandleClosesIt)
{
    graph.SetCursorAngle(25);
    graph.HideCursorPanel();
    ClickToolbox(GraphToolbox::CursorButton);
    EXPECT_TRUE(graph.CursorVisible());
    EXPECT_EQ(store.CursorAngle(), 25);
    ClickToolbox(GraphToolbox::CursorButton);
    EXPECT_FALSE(graph.CursorVisible());
    EXPECT_FALSE(graph.CursorPanelShown());
    graph.ShowCursorPanel();
    const QPoint handle = graph.CursorPanel().HandleRect().center();
    Send(graph.CursorPanel(), QEvent::MouseButtonRelease, handle, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(graph.CursorVisible());
}

// By keys: Space on the cursor button opens the panel with the keyboard left there, the arrows
// step the angle and its read-out, and Space closes it again.
TEST_F(PolarGraphInteraction, TheCursorButtonByKeysOpensMovesAndClosesTheCursor)
{
    graph.SetCursorAngle(25);
    graph.HideCursorPanel();
    ToolboxStrip& toolbox = graph.Toolbox();
    QApplication::setActiveWindow(&graph);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&graph, kPatienceMs));
    toolbox.clearFocus();                     // the window gave it to its only control as it came forward
    toolbox.setFocus(Qt::BacktabFocusReason); // Shift+Tab comes in at the last button, the menu
    ASSERT_TRUE(toolbox.hasFocus());
    QTest::keyClick(&toolbox, Qt::Key_Backtab);

    ASSERT_EQ(toolbox.KeyButton(), GraphToolbox::CursorButton);
    QTest::keyClick(&toolbox, Qt::Key_Space);
    EXPECT_TRUE(graph.CursorVisible());
    EXPECT_TRUE(toolbox.hasFocus());
    QTest::keyClick(&toolbox, Qt::Key_Right);
    EXPECT_EQ(store.CursorAngle(), 26);
    EXPECT_EQ(AngleBox().ShownText().section(QLatin1Char(' '), 0, 0), QString("26"));
    QTest::keyClick(&toolbox, Qt::Key_Space);
    EXPECT_FALSE(graph.CursorVisible());
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(PolarGraphInteraction, ADoubleClickOnTheRefreshButtonClearsTheHistoryOnce)
{
    QSignalSpy cleared(&graph, &PolarGraph::HistoryCleared);
    ToolboxStrip& toolbox = graph.Toolbox();
    const QPoint at = toolbox.ButtonRect(GraphToolbox::RefreshButton).center();
    Send(toolbox, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(toolbox.ButtonDown());
    Send(toolbox, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(toolbox.ButtonDown());
    Send(toolbox, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(toolbox.ButtonDown());
    Send(toolbox, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cleared.size(), 1);
}

// ---- Exports ----------------------------------------------------------------------------------

TEST_F(PolarGraphInteraction, TheClipboardPictureHasItsOwnSizeAndTheScreenKeepsItsOwn)
{
    store.SetTitle("Screen");
    store.SetPrintTitle("Printed");
    graph.ShowCursorPanel();
    QSignalSpy resized(&graph, &PolarGraph::Resize);
    graph.CopyImageToClipboard(0, -5);
    EXPECT_EQ(host.clipboard.image.size(), QSize(640, 800));
    EXPECT_FALSE(graph.CursorVisible()); // closed as by a resize
    EXPECT_EQ(resized.size(), 2);        // the height stays 800: once there, once back
    EXPECT_EQ(graph.size(), QSize(600, 800));
    EXPECT_EQ(store.Title(), "Screen");
    EXPECT_EQ(graph.Picture().size(), QSize(600, 800) * graph.devicePixelRatioF());
}

TEST_F(PolarGraphInteraction, TheDataTableGoesToTheClipboardFromTheMenuWhenOffered)
{
    host.state.VersioneProgramma = "v9.8.7";
    store.SetEnableCurvesCopy(Variant::Boolean(true));
    host.modal.chooseEntry = 2;
    graph.ShowGraphMenu({});
    EXPECT_TRUE(graph.GraphMenu().actions().at(2)->isVisible());
    EXPECT_TRUE(host.clipboard.text.startsWith("* TARVO-QSv9.8.7, Export Graph Data Table \r\n* LS155\t"));
    EXPECT_EQ(host.clipboard.text.count("\r\n"), 2 + 181);
}

TEST_F(PolarGraphInteraction, SavedImagesAre600By800InTheFormatOfTheirExtensionWithThePrintTitle)
{
    QTemporaryDir folder;
    store.SetTitle(QString());
    store.SetPrintTitle("PRINTED TITLE");
    store.SetTitleColor(RgbColour(0, 0, 0));
    for (const char* extension : {"png", "jpg", "tif", "bmp", "gif"}) {
        QString name = folder.filePath(QStringLiteral("polar.") + extension);
        graph.SaveImage(name);
        QImageReader reader(name);
        const QImage saved = reader.read();
        ASSERT_FALSE(saved.isNull()) << extension;
        EXPECT_EQ(saved.size(), QSize(600, 800)) << extension;
        // The title row holds dark text; the screen's own title is empty.
        int dark = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 600; ++x)
                dark += qGray(saved.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 20) << extension;
    }
    EXPECT_TRUE(host.messages.messages.isEmpty());
    EXPECT_EQ(graph.size(), QSize(600, 800));
}

TEST_F(PolarGraphInteraction, SavingAsksForANameAndBeforeOverwritingAndReportsAFailure)
{
    QTemporaryDir folder;
    graph.resize(500, 700); // the export's own size differs
    QString none;
    graph.SaveImage(none); // the dialog was cancelled
    EXPECT_TRUE(host.messages.messages.isEmpty());

    const QString existing = folder.filePath("old.png");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    host.files.answer = existing;
    host.messages.answer = MessageBoxService::Answer::No;
    graph.ShowCursorPanel();
    QString chosen;
    graph.SaveImage(chosen);
    EXPECT_EQ(chosen, existing);
    ASSERT_EQ(host.messages.messages.size(), 1);
    EXPECT_EQ(host.messages.messages[0], existing + "\nLS255\nLS256");
    EXPECT_EQ(host.messages.icons[0], MessageBoxService::Icon::Question);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep");
    EXPECT_TRUE(graph.CursorVisible()); // nothing was painted

    QString bare = folder.filePath("noextension");
    texts.texts[322] = QStringLiteral("%1 has no picture type; give it one of %2");
    graph.SaveImage(bare);
    ASSERT_EQ(host.messages.messages.size(), 2);
    EXPECT_EQ(host.messages.messages[1],
              QDir::toNativeSeparators(bare) + " has no picture type; give it one of .jpg, .gif, .png, .tif");
    EXPECT_EQ(host.messages.icons[1], MessageBoxService::Icon::Critical);
    EXPECT_FALSE(graph.CursorVisible()); // the export closed the open panel
}
