/*
 * Encodes the text as UTF-8 bytes and draws the resulting symbol into a white image, offset by the
 * quiet zone.
 */
#include "widgets/QrCodePicture.h"

#include <qrencode.h>

#include <memory>

namespace {

constexpr int kQuietZone = 4;

} // namespace

QImage QrCodePicture(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library choose the symbol's size; the pointer frees the code on every
    // return.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    const int modules = code->width;
    // A symbol of 21 modules gives 29 pixels a side.
    QImage picture(modules + 2 * kQuietZone, modules + 2 * kQuietZone, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // The lowest bit of each module's byte tells a dark module.
            if (code->data[y * modules + x] & 1)
                picture.setPixel(kQuietZone + x, kQuietZone + y, qRgb(0, 0, 0));
        }
    }
    return picture;
}
