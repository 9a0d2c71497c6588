/*
 * Points the desktop's opening of five URL schemes at the recorder's slot while the object lives;
 * the destructor unregisters the same list.
 */
#include "journeys/UrlRecorder.h"

#include <QDesktopServices>

namespace {
const char* const kSchemes[] = {"http", "https", "file", "mailto", "ftp"};
}

UrlRecorder::UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
