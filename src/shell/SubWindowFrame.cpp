#include "shell/SubWindowFrame.h"

#include "graphs/common/TwipsScale.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const kFrameProperty = "subWindowFrame";
constexpr int kDialogFrameExtra = 60; // twips
} // namespace

SubWindowFrame FrameOf(const QWidget* holder)
{
    return static_cast<SubWindowFrame>(holder->property(kFrameProperty).toInt());
}

void SetSubWindowFrame(QWidget* holder, SubWindowFrame frame)
{
    const SubWindowFrame before = FrameOf(holder);
    if (before == frame)
        return;
    const int extra = TwipsScale{}.RoundToPixelsY(kDialogFrameExtra);
    const bool visible = !holder->isHidden();
    const QRect place = holder->geometry();
    holder->setProperty(kFrameProperty, static_cast<int>(frame));
    if (frame == SubWindowFrame::Resizable) {
        holder->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint);
        holder->setMinimumSize(0, 0);
        holder->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (before == SubWindowFrame::Resizable) {
        holder->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    }
    int height = place.height();
    if (frame == SubWindowFrame::FixedDialog)
        height += extra;
    else if (before == SubWindowFrame::FixedDialog)
        height -= extra;
    // A fixed frame keeps the size it is given; the top stays where it was.
    if (holder->minimumHeight() == holder->maximumHeight() && holder->minimumHeight() > 0)
        holder->setFixedHeight(height);
    holder->setGeometry(place.x(), place.y(), place.width(), height);
    holder->setVisible(visible);
}
