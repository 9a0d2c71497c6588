#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopDocumentOpener::Open(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
}
