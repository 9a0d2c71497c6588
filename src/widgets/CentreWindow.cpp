#include "widgets/CentreWindow.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

// The frame counts where it is known already (a window shown before).
void CentreOn(QWidget& window, const QRect& area)
{
    window.move(window.pos() + area.center() - window.frameGeometry().center());
}

} // namespace

void CentreOverOwner(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        CentreOn(window, owner->frameGeometry());
    else
        CentreOnScreen(window);
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen)
        CentreOn(window, screen->availableGeometry());
}
