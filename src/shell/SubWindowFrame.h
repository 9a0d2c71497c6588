#pragma once

class QWidget;

// The frame of a child window of the main window's area. The windows draw their own caption
// strips, so a fixed frame is no frame at all (a frameless sub-window, which the user cannot
// resize); a resizable frame is frameless too, with a border of its own drawn over the window's
// outermost pixels, whose edges and corners the user drags (a Qt sub-window's own border would
// bring an empty title bar with it); a fixed
// dialog frame is frameless too but 60 twips taller than the fixed single frame, as a thicker
// frame around the same inside would be (the window keeps its top, and its outline leaves the
// extra strip at the bottom unseen).
enum class SubWindowFrame {
    FixedSingle,
    Resizable,
    FixedDialog,
};

SubWindowFrame FrameOf(const QWidget* holder);
// Gives the sub-window that frame; nothing when it has it already.
void SetSubWindowFrame(QWidget* holder, SubWindowFrame frame);
