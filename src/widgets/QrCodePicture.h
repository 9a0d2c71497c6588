#pragma once
#include <QImage>
#include <QString>

// The QR code of a text (a web address): black modules on white, one pixel per module, with the
// four-module quiet zone around it. A null image when the text cannot be encoded.
QImage QrCodePicture(const QString& text);
