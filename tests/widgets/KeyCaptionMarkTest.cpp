// A caption that a click acts on marks the keyboard with the plain frame in the colour chosen for
// what shows under it, not in its text's colour: white text on a light ground still shows a mark.
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"
#include "widgets/FocusMark.h"
#include "widgets/KeyCaption.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(KeyCaptionMark, TheFrameStandsOutFromTheGroundWhateverTheTextColour)
{
    for (const QColor ground : {QColor(0xf0, 0xf0, 0xf0), QColor(0x20, 0x30, 0x60)}) {
        SCOPED_TRACE(ground.name().toStdString());
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, ground);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(200, 80);
        auto* caption = new KeyCaption(&window);
        QPalette white = caption->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        caption->setPalette(white);
        caption->setText(QStringLiteral("Update"));
        caption->setGeometry(20, 20, 120, 20);
        auto* elsewhere = new QPushButton(&window); // holds the keyboard first
        elsewhere->setGeometry(0, 60, 10, 10);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
        elsewhere->setFocus(Qt::TabFocusReason);
        const QImage atRest = window.grab().toImage();
        caption->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(caption->hasFocus());
        const FocusMarkMeasure mark = MeasureFocusMark(atRest, window.grab().toImage(), caption->geometry());
        EXPECT_TRUE(mark.Plain()) << mark.markPixels << " pixels of mark where a ring holds " << mark.ringPixels;
    }
}

// The mark stands on the caption's edges: a right-aligned text as wide as the caption would have its
// last letter covered by it, so the text keeps clear of the ring the mark takes. The caption is
// given its text's width and the margins it asks for, as the filter window gives it.
TEST(KeyCaptionMark, NoLetterLiesWhereTheMarkIsDrawn)
{
    QWidget window;
    window.resize(200, 60);
    auto* caption = new KeyCaption(&window);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setText(QStringLiteral("Refresh"));
    caption->setAutoFillBackground(true);
    const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
    const QMargins asked = caption->contentsMargins(); // the room it asks beside its text
    caption->setGeometry(20, 20, textWidth + 2 + asked.left() + asked.right(), caption->fontMetrics().height() + 6);
    auto* elsewhere = new QPushButton(&window); // holds the keyboard: the text is read at rest
    elsewhere->setGeometry(0, 50, 10, 10);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage shown = caption->grab().toImage();
    const QRgb ground = caption->palette().color(QPalette::Window).rgb();
    const QRect inside = shown.rect().adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth,
                                               -kFocusFrameWidth);
    int covered = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!inside.contains(x, y) && shown.pixel(x, y) != ground)
                ++covered;
    EXPECT_EQ(covered, 0) << "text pixels on the mark's ring";
}
