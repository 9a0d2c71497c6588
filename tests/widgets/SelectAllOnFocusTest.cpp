#include "support/Patience.h"
#include "widgets/SelectAllOnFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Two boxes in a window of their own: the first holds the focus, the second selects on focus.
class SelectOnFocus : public testing::Test
{
protected:
    SelectOnFocus()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(box);
        box->setText(QStringLiteral("50.0 mH"));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
        first->setFocus();
    }
    void Click(int x) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2)); }

    QWidget window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* box = new QLineEdit;
};

TEST_F(SelectOnFocus, TabAndAClickIntoTheBoxSelectItsWholeText)
{
    SelectAllOnFocus::Install(box);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), box->text());

    first->setFocus();
    Click(box->width() - 4);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), box->text()) << "the press of the click does not undo the selection";
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7") << "typing replaces the text";

    // Only the click that brings the focus selects: the next one places the caret.
    box->setText(QStringLiteral("50.0 mH"));
    Click(4);
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(SelectOnFocus, ADraggedSelectionOfTheFocusingClickIsKept)
{
    SelectAllOnFocus::Install(box);
    const QPoint from(4, box->height() / 2);
    QTest::mousePress(box, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, QPointF(box->width() / 2, from.y()),
                     box->mapToGlobal(QPointF(box->width() / 2, from.y())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    const QString dragged = box->selectedText();
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() / 2, from.y()));
    ASSERT_FALSE(dragged.isEmpty());
    EXPECT_EQ(box->selectedText(), dragged);
}
TEST_F(SelectOnFocus, ABoxWithASelectionOfItsOwnKeepsItAfterAClick)
{
    // The number without its unit, the caret before it.
    SelectAllOnFocus::Install(box, [](QLineEdit& b) { b.setSelection(4, -4); });
    Click(box->width() - 4);
    EXPECT_EQ(box->selectedText(), "50.0");
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(SelectOnFocus, AMenuClosingOverTheBoxLeavesItsCaretWhereItWas)
{
    SelectAllOnFocus::Install(box);
    box->setFocus();
    box->end(false);
    // A menu opened and closed over the window: the box had the focus all along.
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(box, &back);
    EXPECT_FALSE(box->hasSelectedText());
    QTest::keyClicks(box, "5");
    EXPECT_EQ(box->text(), "50.0 mH5");
}

} // namespace
