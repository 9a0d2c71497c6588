#pragma once
#include <QColor>
#include <QImage>
#include <QString>

// What the report takes of the main window's look: its icon, the two QR-code pictures of the full
// page header (Italian and English product page), the accent colour and the version text.
struct ReportPictures
{
    QImage icon;
    QImage qrCodeIta;
    QImage qrCodeEng;
    QColor accent;
    QString version;
};

// The program's own pictures: the application's icon (the program's icon when none is set) and the
// QR codes of the Italian and English product pages.
ReportPictures ProgramReportPictures(const QColor& accent, const QString& version);
