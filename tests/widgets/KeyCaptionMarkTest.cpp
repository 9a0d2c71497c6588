// A caption that a click acts on marks the keyboard with the plain frame in the colour chosen for
// what shows under it, not in its text's colour: white text on a light ground still shows a mark.
#include "support/FocusMarkMeasure.h"
#include "support/Patience.h"
#include "widgets/KeyCaption.h"

#include <QApplication>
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
