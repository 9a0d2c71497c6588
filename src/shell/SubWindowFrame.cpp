#include "shell/SubWindowFrame.h"

#include "graphs/common/TwipsScale.h"

#include <QEvent>
#include <QSizeGrip>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kFrameProperty = "subWindowFrame";
constexpr int kDialogFrameExtra = 60; // twips

// The grip in the bottom-right corner of a resizable sub-window, kept there and on top as the
// window changes size.
class CornerGrip : public QSizeGrip
{
public:
    explicit CornerGrip(QWidget* holder) : QSizeGrip(holder)
    {
        setObjectName(QStringLiteral("resizeGrip"));
        holder->installEventFilter(this);
        Place();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Place();
        return QSizeGrip::eventFilter(watched, event);
    }

private:
    void Place()
    {
        const QWidget* holder = parentWidget();
        const QSize size = sizeHint();
        move(holder->width() - size.width(), holder->height() - size.height());
        raise();
    }
};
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
        holder->setMinimumSize(0, 0);
        holder->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        new CornerGrip(holder);
    } else if (before == SubWindowFrame::Resizable) {
        delete holder->findChild<CornerGrip*>(QString(), Qt::FindDirectChildrenOnly);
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
