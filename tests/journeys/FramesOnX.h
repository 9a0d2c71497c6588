#pragma once
#include <QRect>
#include <QString>

#include <memory>
#include <xcb/xcb.h>

class QWidget;

// Where the X server shows a window of the program, as another client of the server sees it: the
// frame a window manager put it in (the child of the root window that holds it), or the window
// itself with no manager; never what Qt believes of it.
class FramesOnX
{
public:
    // Where a window shows: its frame's rectangle on the screen, borders included (null while
    // the window is not shown: not made, not mapped), and whether a window manager framed it.
    struct Shown
    {
        QRect Frame;
        bool Framed = false;
    };

    FramesOnX();

    bool Connected() const;
    Shown Of(const QWidget& window);

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
};

// Empty when the frame lies whole on the work area; else a line naming the window and where its
// frame lies on the work area.
QString FrameNotWholeOn(const QRect& work, const QString& name, const QRect& frame);
