#include "platform/DesktopShowsInWindow.h"
#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopDocumentOpener::Open(const QString& address)
{
    const QUrl url(address);
    // The desktop's opener takes any address and answers that it started, even when nothing will
    // show it: ask first, and start nothing that would stay out of sight.
    if (!DesktopShowsInWindow(url))
        return false;
    return QDesktopServices::openUrl(url);
}
