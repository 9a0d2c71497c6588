#include "platform/DocumentOpener.h"
#include "platform/LocalFileViewer.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopDocumentOpener::Open(const QString& address)
{
    const QUrl url(address);
    // The desktop's opener takes a local file even when nothing will show it; say so instead.
    if (url.isLocalFile() && !DesktopShowsFileInWindow(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}
