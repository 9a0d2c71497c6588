#include "editors/crossover/FilterWindowFixture.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// The three windows of a designed three-way project, the midrange switched off, drawn one below
// the other through their outlines; written to the build folder for a look.
TEST(FilterWindowPicture, ThreeWaysWithOneSwitchedOff)
{
    FilterWindowFixture f;
    f.Via(1).Attiva = RecordFalse;
    f.ReloadAll();
    const QColor colours[] = {QColor(0x00, 0x80, 0x00), QColor(0x00, 0x00, 0xC0), QColor(0xC0, 0x60, 0x00)};
    QImage picture(f.W(0).width(), 3 * f.W(0).height(), QImage::Format_RGB32);
    picture.fill(QColor(0x46, 0x46, 0x46));
    QPainter painter(&picture);
    for (int way = 0; way < WayCount; ++way) {
        frmFiltro& w = f.W(way);
        w.SetWayColour(colours[way]);
        w.show();
        const QPoint at(0, way * w.height());
        painter.setClipRegion(w.mask().translated(at));
        painter.drawPixmap(at, w.grab());
    }
    painter.end();
    picture.save(QStringLiteral(TARVO_BINARY_DIR "/filter-windows.png"));

    const int h = f.W(0).height();
    for (int way = 0; way < WayCount; ++way)
        EXPECT_EQ(picture.pixelColor(6, way * h + 80), colours[way]) << "the tab in the way colour";
    EXPECT_EQ(picture.pixelColor(2, 190), QColor(0x46, 0x46, 0x46)) << "outside the outline";
    // The update icon: blue while the way is active, grey while it is not.
    const QPoint ok = ControlsOf(f.W(0)).imgOk->geometry().center();
    EXPECT_GT(picture.pixelColor(ok + QPoint(-7, 5)).blue(), picture.pixelColor(ok + QPoint(-7, 5)).red());
    const QColor off = picture.pixelColor(ok + QPoint(-7, 5 + h));
    EXPECT_EQ(off.red(), off.blue());
}
