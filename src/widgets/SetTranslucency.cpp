#include "widgets/SetTranslucency.h"

#include "files/MessageBoxService.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

bool PlatformHasWindowOpacity()
{
    // The platforms whose Qt plugin passes a window's opacity on to the windowing system; the
    // others (offscreen, minimal, framebuffers, Wayland) keep it as a property only.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows")
        || platform == QLatin1String("cocoa");
}

bool SetTranslucency(QWidget& window, int opacity, MessageBoxService* report)
{
    if (PlatformHasWindowOpacity()) {
        window.setWindowOpacity(std::clamp(opacity, 0, 255) / 255.0);
        return true;
    }
    if (report) {
        report->Show(QStringLiteral("This windowing system cannot make windows translucent.")
                         + QStringLiteral(" Source : ") + QStringLiteral("SetTranslucency"),
                     MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::Ok);
    }
    return false;
}
