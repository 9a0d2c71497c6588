#pragma once
#include "online/UploadSettings.h"
#include "online/settings/OnlineSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class PointerControl;
class TransferProgress;

// The report's five lines: error number, description, source, routine and file, each after its
// label, in the written form.
QByteArray ErrorReportBytes(int number, const QString& description, const QString& source, const QString& routine,
                            const QString& file);
// "DD-MM-YYYY hh.mm.ss": the name of a report without its ".txt".
QString ReportTimeName(const QDateTime& time);
// Where a report goes on the server: "/errors/<product><major>/<time>.txt".
QString ReportRemoteName(const QString& productName, int majorVersion, const QDateTime& time);

// Sends the error report of a failed computation to the installation's FTP server. Nothing is
// shown either way: the computation that failed goes on.
class ErrorReportUpload
{
public:
    struct Services
    {
        PointerControl& pointer;
        TransferProgress& progress;
        std::function<UploadSettings()> uploadSettings; // read when a report is sent
        std::function<QDateTime()> now;                 // empty: the clock
    };

    ErrorReportUpload(Services services, QString productName, int majorVersion, OnlineSettings settings = {});

    void InviaSegnalazione(int number, const QString& description, const QString& source, const QString& routine,
                           const QString& file);

private:
    QDateTime Now() const;

    Services m_s;
    QString m_productName;
    int m_major;
    OnlineSettings m_settings;
};
