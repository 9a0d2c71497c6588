#include "journeys/ScreenSize.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

// Qt's entry for a platform plugin that reports a screen's new geometry. Its header is not
// installed; the function is exported for the plugins.
class QWindowSystemInterface
{
public:
    static void handleScreenGeometryChange(QScreen* screen, const QRect& newGeometry,
                                           const QRect& newAvailableGeometry);
};

bool ChangeScreenSize(QSize size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    const QRect geometry(QPoint(0, 0), size);
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    return true;
}
