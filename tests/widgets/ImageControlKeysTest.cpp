#include "support/Patience.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A picture button after a check box in a shown, active window: Tab from the box goes to it when
// it takes the keyboard.
class ImageControlKeys : public testing::Test
{
protected:
    ImageControlKeys()
    {
        auto* layout = new QVBoxLayout(&m_window);
        box = new QCheckBox(QStringLiteral("before"));
        picture = new ImageControl;
        picture->setMinimumSize(32, 32);
        layout->addWidget(box);
        layout->addWidget(picture);
    }

    void ShowActive()
    {
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window, kPatienceMs));
    }

    QCheckBox* box = nullptr;
    ImageControl* picture = nullptr;

private:
    QWidget m_window;
};

// A picture button: Space and Enter click it once it takes keys, and Tab reaches it; before, it
// takes no focus.
TEST_F(ImageControlKeys, SpaceAndEnterClickAPictureThatTakesKeys)
{
    ASSERT_NO_FATAL_FAILURE(ShowActive());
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

// A picture whose menu the keyboard opens: Tab reaches it, and Space, Enter, the menu key and
// Shift+F10 ask for the menu, none of them a click; other keys and other modifiers ask for nothing.
TEST_F(ImageControlKeys, TheMenuKeysAskForTheMenuOfAPictureThatTakesThem)
{
    picture->TakeMenuKeys();
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    QSignalSpy clicks(picture, &ImageControl::clicked);
    QSignalSpy menus(picture, &ImageControl::menuKeyPressed);

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), picture);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> asking[] = {{Qt::Key_Space, Qt::NoModifier},
                                                                {Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Enter, Qt::KeypadModifier},
                                                                {Qt::Key_Menu, Qt::NoModifier},
                                                                {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& [key, held] : asking)
        QTest::keyClick(picture, key, held);
    EXPECT_EQ(menus.count(), 5);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> others[] = {{Qt::Key_F10, Qt::NoModifier},
                                                                {Qt::Key_F10, Qt::ControlModifier},
                                                                {Qt::Key_Menu, Qt::ShiftModifier},
                                                                {Qt::Key_Space, Qt::ControlModifier},
                                                                {Qt::Key_A, Qt::NoModifier}};
    for (const auto& [key, held] : others)
        QTest::keyClick(picture, key, held);
    picture->setEnabled(false);
    QTest::keyClick(picture, Qt::Key_Space);
    EXPECT_EQ(menus.count(), 5);
    EXPECT_EQ(clicks.count(), 0);
}

} // namespace
