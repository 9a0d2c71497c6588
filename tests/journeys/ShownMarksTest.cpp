// The reading of the keyboard's marks on a picture of a window (ShownMarks.h), on small drawn
// pictures: a second control showing the plain frame is named, whatever fill it frames (the
// drivers table's cell kept its frame round its blue fill), while a colour swatch, a box's
// outline round a white or black fill, is no mark.
#include "journeys/ShownMarks.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SecondPlace
{
    const char* what;
    std::function<void(QPainter&, const QRect&)> draw;
    bool aMark;
};

void Frame(QPainter& painter, const QRect& around, const QColor& colour)
{
    painter.fillRect(QRect(around.left(), around.top(), around.width(), 2), colour);
    painter.fillRect(QRect(around.left(), around.bottom() - 1, around.width(), 2), colour);
    painter.fillRect(QRect(around.left(), around.top(), 2, around.height()), colour);
    painter.fillRect(QRect(around.right() - 1, around.top(), 2, around.height()), colour);
}

} // namespace

TEST(ShownMarks, ASecondFrameIsNamedAndASwatchIsNot)
{
    const std::vector<SecondPlace> cases = {
        {"nothing", [](QPainter&, const QRect&) {}, false},
        {"a frame round a white box",
         [](QPainter& p, const QRect& r) {
             p.fillRect(r, Qt::white);
             Frame(p, r.adjusted(1, 1, -1, -1), Qt::black);
         },
         true},
        {"a frame round a blue fill",
         [](QPainter& p, const QRect& r) {
             p.fillRect(r, QColor(0x30, 0x8c, 0xc6));
             Frame(p, r, Qt::black);
         },
         true},
        {"a white swatch in a box's outline",
         [](QPainter& p, const QRect& r) {
             p.fillRect(r, Qt::white);
             p.setPen(Qt::black);
             p.drawRect(r.adjusted(0, 0, -1, -1));
         },
         false},
        {"a black swatch", [](QPainter& p, const QRect& r) { p.fillRect(r, Qt::black); }, false},
        {"a dotted rectangle",
         [](QPainter& p, const QRect& r) {
             p.fillRect(r, Qt::white);
             p.setPen(QPen(Qt::black, 1, Qt::DotLine));
             p.drawRect(r.adjusted(1, 1, -2, -2));
         },
         false},
    };
    for (const SecondPlace& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 80);
        auto* keyboard = new QWidget(&window);
        keyboard->setGeometry(10, 10, 80, 24);
        keyboard->setFocusPolicy(Qt::StrongFocus);
        auto* other = new QWidget(&window);
        other->setGeometry(110, 10, 80, 24);
        other->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QImage picture(window.size(), QImage::Format_RGB32);
        picture.fill(QColor(0x40, 0x40, 0x40));
        QPainter painter(&picture);
        painter.fillRect(keyboard->geometry(), Qt::white);
        Frame(painter, keyboard->geometry(), Qt::black);
        c.draw(painter, other->geometry());
        painter.end();
        EXPECT_EQ(MarksOtherThanTheOne(window, picture, keyboard, QImage()).size(), c.aMark ? 1 : 0);
    }
}
