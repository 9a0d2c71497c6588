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

// The program's own pictures where it has them (the application's icon), and drawn placeholders
// where it has none yet (the QR codes: a framed square with the three corner marks).
ReportPictures ProgramReportPictures(const QColor& accent, const QString& version);
