#include "support/Patience.h"
#include "widgets/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog that gives itself no place, as the toolkit's dialogs do, opens centred over its owner
// wherever the owner stands, at each showing; one larger than the screen is made narrow enough
// for it, and no lower than its least height; one the program moved stays where it was put.
TEST(DialogPlacementOnTheApplication, PlacesEachDialogThatHasNoPlaceOfItsOwn)
{
    DialogPlacement placement;
    qApp->installEventFilter(&placement);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(work.left() + 40, work.top() + 30, 500, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner, kPatienceMs));

    // Within the frame's margins, which the window system tells once the dialog shows.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; };
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    for (const QPoint ownerAt : {QPoint(40, 30), QPoint(work.width() - 520, work.height() - 420)}) {
        owner.move(work.topLeft() + ownerAt);
        dialog.show();
        EXPECT_TRUE(near(dialog.frameGeometry().center(), owner.frameGeometry().center())) << ownerAt.x();
        dialog.hide();
    }

    QDialog large(&owner);
    large.resize(work.width() + 300, work.height() + 200);
    large.setMinimumHeight(work.height() + 50);
    large.show();
    EXPECT_LE(large.frameGeometry().width(), work.width());
    EXPECT_EQ(large.height(), work.height() + 50);
    large.hide();

    QDialog placed(&owner);
    placed.resize(200, 100);
    placed.move(work.topLeft() + QPoint(10, 20));
    placed.show();
    EXPECT_EQ(placed.pos(), work.topLeft() + QPoint(10, 20));
    qApp->removeEventFilter(&placement);
}

} // namespace
