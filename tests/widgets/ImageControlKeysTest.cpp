#include "support/Patience.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A picture button: Space and Enter click it once it takes keys, and Tab reaches it; before, it
// takes no focus.
TEST(ImageControlKeys, SpaceAndEnterClickAPictureThatTakesKeys)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QCheckBox(QStringLiteral("before"));
    auto* picture = new ImageControl;
    picture->setMinimumSize(32, 32);
    layout->addWidget(box);
    layout->addWidget(picture);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    QSignalSpy clicks(picture, &ImageControl::clicked);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), picture);

    picture->TakeKeys();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
        QTest::keyClick(picture, key);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(picture, Qt::Key_Space, Qt::ControlModifier);
    picture->setEnabled(false);
    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 3);
}

} // namespace
