/*
 * Sends mouse and key events to the controls of a filter window and compares what they do with
 * positions, pictures and counters read beforehand. Pressed images are judged by how far they
 * move, commits by the undo counter of the fixture, and coming forward by its order counter. A
 * LoadedWindows fixture holds the project, the windows and the recorders, and the tests build new
 * ones rather than share state. The layout number and the busy flag in the program state are set
 * by hand, since they decide whether a click raises, drags or opens something.
 */
#include "editors/crossover/FilterWindowFixture.h"
#include "engine/EnvironmentIndex.h"
#include "support/WindowPeer.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The order a double click reaches a control in: press, release, double click, release.
void DoubleClick(QWidget* control)
{
    SendMouse(control, QEvent::MouseButtonPress);
    SendMouse(control, QEvent::MouseButtonRelease);
    // Qt reports the second press of a double click as MouseButtonDblClick, not as another
    // MouseButtonPress, so a control that handles presses alone sees one press and two releases
    // here.
    SendMouse(control, QEvent::MouseButtonDblClick);
    SendMouse(control, QEvent::MouseButtonRelease);
}

} // namespace

TEST(FilterWindowButtons, PressedImagesMoveOnePixelAndBackAndADoubleClickMovesOnce)
{
    // The three images are tried in one window, so a flag or an offset left over from one image
    // would show up in the next.
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    for (ImageControl* image : {ControlsOf(w).imgOk, ControlsOf(w).imgPolarità, ControlsOf(w).imgSpeaker1}) {
        SCOPED_TRACE(image == ControlsOf(w).imgOk             ? "imgOk"
                         : image == ControlsOf(w).imgPolarità ? "imgPolarità"
                                                              : "imgSpeaker1");
        const QPoint rest = image->pos();
        SendMouse(image, QEvent::MouseButtonPress);
        EXPECT_EQ(image->pos(), rest + QPoint(1, 1));
        SendMouse(image, QEvent::MouseButtonPress, Qt::RightButton); // a second press shows nothing
        EXPECT_EQ(image->pos(), rest + QPoint(1, 1));
        // One release ends the press although two presses were sent: the image went out by one
        // pixel, not two, and comes back by one.
        SendMouse(image, QEvent::MouseButtonRelease);
        EXPECT_EQ(image->pos(), rest);
        EXPECT_TRUE(w.Look().Rilasciato);
        EXPECT_FALSE(w.Look().Premuto);
    }
    // Position and commit count are taken just before the double click, so the checks hold
    // whatever the loop above did, including its own press and release of imgOk.
    const QPoint rest = ControlsOf(w).imgOk->pos();
    const int commits = f.undo.disabled;
    DoubleClick(ControlsOf(w).imgOk);
    EXPECT_EQ(ControlsOf(w).imgOk->pos(), rest);
    EXPECT_EQ(f.undo.disabled, commits + 1); // the second press is no click
}

TEST(FilterWindowButtons, TheDriverPictureKeepsItsCopyAtItsOffsetAndTheFrameIgnoresTheSharedFlags)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    // The places at rest are read before the first press. The copy is measured relative to the
    // picture, so a copy that stayed behind would show as an offset one pixel short in both
    // directions.
    const QPoint picture = ControlsOf(w).imgSpeaker1->pos();
    const QPoint copyOffset = ControlsOf(w).imgSpeaker2->pos() - picture;
    const QPoint frame = ControlsOf(w).imgSpeakerButton->pos();

    SendMouse(ControlsOf(w).imgSpeaker1, QEvent::MouseButtonPress);
    EXPECT_EQ(ControlsOf(w).imgSpeaker1->pos(), picture + QPoint(1, 1));
    EXPECT_EQ(ControlsOf(w).imgSpeaker2->pos() - ControlsOf(w).imgSpeaker1->pos(), copyOffset);
    EXPECT_EQ(ControlsOf(w).imgSpeakerButton->pos(), frame + QPoint(1, 1));
    SendMouse(ControlsOf(w).imgSpeaker1, QEvent::MouseButtonRelease);

    // The frame moves on every press and every release, and leaves the flags as they were.
    SendMouse(ControlsOf(w).imgSpeakerButton, QEvent::MouseButtonPress);
    // Unlike the images in the test above, the frame adds its presses up: the left and the right
    // press give 1 + 1 = 2 pixels, and the driver picture goes along by the same 2.
    SendMouse(ControlsOf(w).imgSpeakerButton, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(ControlsOf(w).imgSpeakerButton->pos(), frame + QPoint(2, 2));
    EXPECT_EQ(ControlsOf(w).imgSpeaker1->pos(), picture + QPoint(2, 2));
    EXPECT_FALSE(w.Look().Premuto);
    EXPECT_TRUE(w.Look().Rilasciato);
    // Two presses need two releases. After the second one the frame is back at its place at rest,
    // so nothing is left over from the pair.
    SendMouse(ControlsOf(w).imgSpeakerButton, QEvent::MouseButtonRelease, Qt::RightButton);
    SendMouse(ControlsOf(w).imgSpeakerButton, QEvent::MouseButtonRelease);
    EXPECT_EQ(ControlsOf(w).imgSpeakerButton->pos(), frame);
}

TEST(FilterWindowButtons, TheDriverPictureOpensTheDriverEditorUnlessTheHourglassShows)
{
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy" : "free");
        // A new fixture for the busy and the free pass, so the lists of opened editors and the
        // raise counts start afresh and can be compared with fixed numbers.
        LoadedWindows f;
        f.Reload(1);
        frmFiltro& w = f.W(1);
        w.show();
        f.m.state.BusyPointer = busy;
        for (ImageControl* face : {ControlsOf(w).imgSpeaker1, ControlsOf(w).imgSpeakerButton}) {
            // The frame is hovered again before the click on either face, because the previous
            // click put the plain button picture back. Without the hover the check after the click
            // would pass on a picture that never changed.
            Hover(ControlsOf(w).imgSpeakerButton);
            ASSERT_EQ(ControlsOf(w).imgSpeakerButton->picture().cacheKey(), f.shared.imgButtonMouseMove().cacheKey());
            QTest::mouseClick(face, Qt::LeftButton);
            EXPECT_EQ(ControlsOf(w).imgSpeakerButton->picture().cacheKey(), f.shared.imgButton().cacheKey());
            EXPECT_FALSE(f.m.state.DialogCancelled);
        }
        // While busy, neither face opens the editor. When free, the picture and the frame each
        // open it once, so \"1\" is recorded twice and the window comes forward twice.
        EXPECT_EQ(f.drivers.opened, busy ? QStringList() : QStringList({QStringLiteral("1"), QStringLiteral("1")}));
        EXPECT_EQ(f.order.calls, busy ? 0 : 2);
    }
}

TEST(FilterWindowButtons, LabelClicksAndTheRefreshCaptionsKeysOnlyBringTheWindowForward)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    // The red icon and the typed 9 stand for an edit not yet committed. If a label click committed
    // by mistake, the project, the undo count or the icon would differ in the checks below.
    ControlsOf(w).imgOk->setPicture(f.windows.Pictures().imgUpdateRed());
    ControlsOf(w).txtZ[1]->setText(QStringLiteral("9"));
    const Progetto before = f.m.P();
    for (QWidget* label : {static_cast<QWidget*>(ControlsOf(w).lblAggiorna),
                           static_cast<QWidget*>(ControlsOf(w).lblNomeFiltro), ControlsOf(w).picCell})
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // One call for each of the three labels, with the project untouched and the edit still
    // pending.
    EXPECT_EQ(f.order.calls, 3);
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(f.undo.disabled, 0);
    EXPECT_EQ(ControlsOf(w).imgOk->picture().cacheKey(), f.windows.Pictures().imgUpdateRed().cacheKey());

    // The caption's keys are its click, and Tab reaches it.
    ControlsOf(w).lblAggiorna->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ControlsOf(w).lblAggiorna->hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(ControlsOf(w).lblAggiorna, key);
    // Space and Return add one call each to the three clicks: 3 + 2 = 5.
    EXPECT_EQ(f.order.calls, 5);
    EXPECT_EQ(f.m.P(), before);

    // With freely placed windows the click changes nothing of the stacking.
    f.m.state.Environment(EnvLayout) = Variant::Integer16(2);
    QTest::mouseClick(ControlsOf(w).lblAggiorna, Qt::LeftButton);
    QTest::keyClick(ControlsOf(w).lblAggiorna, Qt::Key_Space);
    EXPECT_EQ(f.order.calls, 5);
}

TEST(FilterWindowButtons, TheTitleDragsTheWindowOnlyWhenWindowsArePlacedFreely)
{
    // The window becomes a child of this host so that its position is counted from the host's
    // corner and not placed by the desktop's window manager. The host is made large enough for the
    // drag.
    QWidget host;
    host.resize(1200, 800);
    LoadedWindows f;
    frmFiltro& w = f.W(0);
    w.setParent(&host);
    host.show();
    for (const int layout : {3, 2}) {
        SCOPED_TRACE(layout);
        f.m.state.Environment(EnvLayout) = Variant::Integer16(static_cast<int16_t>(layout));
        // Both passes start from the same place, so the result depends on the layout alone.
        w.move(100, 100);
        const QPoint start = ControlsOf(w).lblNomeFiltro->rect().center();
        QTest::mousePress(ControlsOf(w).lblNomeFiltro, Qt::LeftButton, Qt::NoModifier, start);
        EXPECT_EQ(ControlsOf(w).lblNomeFiltro->cursor().shape(), layout == 2 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        const QPoint to = start + QPoint(30, 20);
        // The event is built by hand because a move during a drag has no button that caused it,
        // only the left one among those held. The global point is worked out from the label's
        // place before the window moves.
        QMouseEvent drag(QEvent::MouseMove, to, ControlsOf(w).lblNomeFiltro->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ControlsOf(w).lblNomeFiltro, &drag);
        // In layout 2 the window follows the pointer's way of 30 and 20 pixels, from 100, 100 to
        // 130, 120. In layout 3 it stays.
        EXPECT_EQ(w.pos(), layout == 2 ? QPoint(130, 120) : QPoint(100, 100));
        QTest::mouseRelease(ControlsOf(w).lblNomeFiltro, Qt::LeftButton, Qt::NoModifier, start);
    }
    // Qt deletes the children of a widget together with it, so the window is taken out of the host
    // before the locals go out of scope.
    w.setParent(nullptr);
}
