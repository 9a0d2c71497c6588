#include "platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopDocumentOpener::Open(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }
