#include "report/ReportPictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>

namespace {
constexpr int IconPixels = 32;
constexpr int QrPixels = 116; // about 30 mm at the screen's 96 dots per inch

QImage PlaceholderIcon(const QColor& accent)
{
    QImage image(IconPixels, IconPixels, QImage::Format_RGB32);
    image.fill(accent);
    QPainter painter(&image);
    painter.fillRect(image.rect().adjusted(8, 8, -8, -8), Qt::white);
    return image;
}

QImage PlaceholderQrCode()
{
    QImage image(QrPixels, QrPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int mark = QrPixels / 4;
    for (const QPoint corner : {QPoint(4, 4), QPoint(QrPixels - 4 - mark, 4), QPoint(4, QrPixels - 4 - mark)}) {
        painter.fillRect(QRect(corner, QSize(mark, mark)), Qt::black);
        painter.fillRect(QRect(corner + QPoint(4, 4), QSize(mark - 8, mark - 8)), Qt::white);
        painter.fillRect(QRect(corner + QPoint(8, 8), QSize(mark - 16, mark - 16)), Qt::black);
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    return image;
}
} // namespace

ReportPictures ProgramReportPictures(const QColor& accent, const QString& version)
{
    const QIcon icon = QGuiApplication::windowIcon();
    ReportPictures pictures;
    pictures.icon = icon.isNull() ? PlaceholderIcon(accent) : icon.pixmap(IconPixels).toImage();
    pictures.qrCodeIta = PlaceholderQrCode();
    pictures.qrCodeEng = PlaceholderQrCode();
    pictures.accent = accent;
    pictures.version = version;
    return pictures;
}
