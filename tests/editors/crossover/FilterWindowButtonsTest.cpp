#include "editors/crossover/FilterWindowFixture.h"
#include "engine/EnvironmentIndex.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The order a double click reaches a control in: press, release, double click, release.
void DoubleClick(QWidget* control)
{
    SendMouse(control, QEvent::MouseButtonPress);
    SendMouse(control, QEvent::MouseButtonRelease);
    SendMouse(control, QEvent::MouseButtonDblClick);
    SendMouse(control, QEvent::MouseButtonRelease);
}

} // namespace

TEST(FilterWindowButtons, PressedImagesMoveOnePixelAndBackAndADoubleClickMovesOnce)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    for (ImageControl* image : {w.imgOk, w.imgPolarità, w.imgSpeaker1}) {
        SCOPED_TRACE(image == w.imgOk ? "imgOk" : image == w.imgPolarità ? "imgPolarità" : "imgSpeaker1");
        const QPoint rest = image->pos();
        SendMouse(image, QEvent::MouseButtonPress);
        EXPECT_EQ(image->pos(), rest + QPoint(1, 1));
        SendMouse(image, QEvent::MouseButtonPress, Qt::RightButton); // a second press shows nothing
        EXPECT_EQ(image->pos(), rest + QPoint(1, 1));
        SendMouse(image, QEvent::MouseButtonRelease);
        EXPECT_EQ(image->pos(), rest);
        EXPECT_TRUE(w.Look().Rilasciato);
        EXPECT_FALSE(w.Look().Premuto);
    }
    const QPoint rest = w.imgOk->pos();
    const int commits = f.undo.disabled;
    DoubleClick(w.imgOk);
    EXPECT_EQ(w.imgOk->pos(), rest);
    EXPECT_EQ(f.undo.disabled, commits + 1); // the second press is no click
}

TEST(FilterWindowButtons, TheDriverPictureKeepsItsCopyAtItsOffsetAndTheFrameIgnoresTheSharedFlags)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    const QPoint picture = w.imgSpeaker1->pos();
    const QPoint copyOffset = w.imgSpeaker2->pos() - picture;
    const QPoint frame = w.imgSpeakerButton->pos();

    SendMouse(w.imgSpeaker1, QEvent::MouseButtonPress);
    EXPECT_EQ(w.imgSpeaker1->pos(), picture + QPoint(1, 1));
    EXPECT_EQ(w.imgSpeaker2->pos() - w.imgSpeaker1->pos(), copyOffset);
    EXPECT_EQ(w.imgSpeakerButton->pos(), frame + QPoint(1, 1));
    SendMouse(w.imgSpeaker1, QEvent::MouseButtonRelease);

    // The frame moves on every press and every release, and leaves the flags as they were.
    SendMouse(w.imgSpeakerButton, QEvent::MouseButtonPress);
    SendMouse(w.imgSpeakerButton, QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(w.imgSpeakerButton->pos(), frame + QPoint(2, 2));
    EXPECT_EQ(w.imgSpeaker1->pos(), picture + QPoint(2, 2));
    EXPECT_FALSE(w.Look().Premuto);
    EXPECT_TRUE(w.Look().Rilasciato);
    SendMouse(w.imgSpeakerButton, QEvent::MouseButtonRelease, Qt::RightButton);
    SendMouse(w.imgSpeakerButton, QEvent::MouseButtonRelease);
    EXPECT_EQ(w.imgSpeakerButton->pos(), frame);
}

TEST(FilterWindowButtons, TheDriverPictureOpensTheDriverEditorUnlessTheHourglassShows)
{
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy" : "free");
        LoadedWindows f;
        f.Reload(1);
        frmFiltro& w = f.W(1);
        w.show();
        f.m.state.BusyPointer = busy;
        for (ImageControl* face : {w.imgSpeaker1, w.imgSpeakerButton}) {
            Hover(w.imgSpeakerButton);
            ASSERT_EQ(w.imgSpeakerButton->picture().cacheKey(), f.shared.imgButtonMouseMove().cacheKey());
            QTest::mouseClick(face, Qt::LeftButton);
            EXPECT_EQ(w.imgSpeakerButton->picture().cacheKey(), f.shared.imgButton().cacheKey());
            EXPECT_FALSE(f.m.state.DialogCancelled);
        }
        EXPECT_EQ(f.drivers.opened, busy ? QStringList() : QStringList({QStringLiteral("1"), QStringLiteral("1")}));
        EXPECT_EQ(f.order.calls, busy ? 0 : 2);
    }
}

TEST(FilterWindowButtons, LabelClicksOnlyBringTheWindowForward)
{
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    w.imgOk->setPicture(f.windows.Pictures().imgUpdateRed());
    w.txtZ[1]->setText(QStringLiteral("9"));
    const Progetto before = f.m.P();
    for (QWidget* label : {static_cast<QWidget*>(w.lblAggiorna), static_cast<QWidget*>(w.lblNomeFiltro), w.picCell})
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(f.order.calls, 3);
    EXPECT_EQ(f.m.P(), before);
    EXPECT_EQ(f.undo.disabled, 0);
    EXPECT_EQ(w.imgOk->picture().cacheKey(), f.windows.Pictures().imgUpdateRed().cacheKey());

    // With freely placed windows the click changes nothing of the stacking.
    f.m.state.Environment(EnvLayout) = Variant::Integer16(2);
    QTest::mouseClick(w.lblAggiorna, Qt::LeftButton);
    EXPECT_EQ(f.order.calls, 3);
}

TEST(FilterWindowButtons, TheTitleDragsTheWindowOnlyWhenWindowsArePlacedFreely)
{
    QWidget host;
    host.resize(1200, 800);
    LoadedWindows f;
    frmFiltro& w = f.W(0);
    w.setParent(&host);
    host.show();
    for (const int layout : {3, 2}) {
        SCOPED_TRACE(layout);
        f.m.state.Environment(EnvLayout) = Variant::Integer16(static_cast<int16_t>(layout));
        w.move(100, 100);
        const QPoint start = w.lblNomeFiltro->rect().center();
        QTest::mousePress(w.lblNomeFiltro, Qt::LeftButton, Qt::NoModifier, start);
        EXPECT_EQ(w.lblNomeFiltro->cursor().shape(), layout == 2 ? Qt::SizeAllCursor : Qt::ArrowCursor);
        const QPoint to = start + QPoint(30, 20);
        QMouseEvent drag(QEvent::MouseMove, to, w.lblNomeFiltro->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.lblNomeFiltro, &drag);
        EXPECT_EQ(w.pos(), layout == 2 ? QPoint(130, 120) : QPoint(100, 100));
        QTest::mouseRelease(w.lblNomeFiltro, Qt::LeftButton, Qt::NoModifier, start);
    }
    w.setParent(nullptr);
}
