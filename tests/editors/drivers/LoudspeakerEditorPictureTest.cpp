#include "editors/drivers/LoudspeakerEditorFixture.h"
#include "graphs/bode/BodeGraph.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

// The editor on the midrange of a three-way project after a check, with the Re field focused;
// written to the build folder for a look.
TEST(LoudspeakerEditorPicture, MidrangeOfAThreeWayProject)
{
    LoudspeakerEditorFixture t;
    t.f.m.language.texts[222] = "DC resistance Re";
    t.f.m.language.texts[300] = "Warning";
    t.f.m.language.texts[304] = "Basic data of the driver. Warning: enter them exactly as published.";
    frmLoudspeaker& e = t.Open(1);
    e.show();
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, kPatienceMs));
    e.Field(ParRe)->setFocus();
    e.VerificaECalcola();
    QApplication::processEvents();
    const QImage picture = e.grab().toImage();
    picture.save(QStringLiteral(TARVO_BINARY_DIR "/driver-editor.png"));

    // The on-axis level in blue somewhere in the graph, and the help box's first line.
    const QRect graph(ControlsOf(e).BodeGraph1->mapTo(&e, QPoint(0, 0)), ControlsOf(e).BodeGraph1->size());
    bool blue = false;
    for (int x = graph.left(); x < graph.right() && !blue; ++x)
        for (int y = graph.top(); y < graph.bottom() && !blue; ++y)
            blue = picture.pixelColor(x, y) == QColor(0, 0, 0xDD);
    EXPECT_TRUE(blue);
    EXPECT_TRUE(ControlsOf(e).rtbDescrizione->toPlainText().startsWith("DC resistance Re (ohm)"));
}
