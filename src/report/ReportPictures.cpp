/*
 * Makes the pictures, accent colour and version text that the report carries. It needs a running
 * QGuiApplication, since the icon is read from it and drawn through a pixmap.
 */
#include "report/ReportPictures.h"

#include "base/ProductInfo.h"
#include "widgets/ProgramIcon.h"
#include "widgets/QrCodePicture.h"

#include <QGuiApplication>
#include <QIcon>

namespace {
constexpr int IconPixels = 32;
constexpr int QrModulePixels = 8; // the printer stretches the picture; whole pixels keep its edges sharp

QImage PrintableQrCode(const QString& address)
{
    const QImage code = QrCodePicture(address);
    // Fast scaling repeats pixels without blending: a code 29 pixels wide becomes 232, still with
    // hard edges.
    return code.scaled(code.size() * QrModulePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
} // namespace

ReportPictures ProgramReportPictures(const QColor& accent, const QString& version)
{
    const QIcon icon = QGuiApplication::windowIcon();
    ReportPictures pictures;
    pictures.icon = (icon.isNull() ? ProgramIcon() : icon).pixmap(IconPixels).toImage();
    pictures.qrCodeIta = PrintableQrCode(ProductInfo::PaginaWebIta());
    pictures.qrCodeEng = PrintableQrCode(ProductInfo::PaginaWebEng());
    pictures.accent = accent;
    pictures.version = version;
    return pictures;
}
