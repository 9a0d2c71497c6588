/*
 * Writes an error report into a private temporary file and uploads it to the configured FTP
 * server. InviaSegnalazione reads the upload settings, builds the text with ErrorReportBytes,
 * names the local and the remote file after the time and hands both to FTPUpload. Incomplete
 * settings, a folder that cannot be made or a failed write skip the upload silently, and the
 * pointer is set back in these cases too.
 */
#include "online/ErrorReportUpload.h"

#include "base/WrittenForm.h"
#include "files/PointerControl.h"
#include "online/FTPUpload.h"
#include "online/PrivateTemporaryFolder.h"
#include "platform/TransferProgress.h"

#include <QFile>

QByteArray ErrorReportBytes(int number, const QString& description, const QString& source, const QString& routine,
                            const QString& file)
{
    WrittenFormWriter writer;
    // Labels are decoded as UTF-8 because the first one holds a degree sign, which is not ASCII.
    const auto line = [&](const char* label, const QString& value) {
        writer.Item(WrittenText(QString::fromUtf8(label)));
        writer.Item(value);
        writer.EndLine();
    };
    line("Software Error n\u00B0:", WrittenInteger(number));
    line("Description:", WrittenText(description));
    line("Environment:", WrittenText(source));
    line("Routine:", WrittenText(routine));
    line("File:", WrittenText(file));
    return writer.ToBytes();
}

// The time is written with dots because Windows allows no colon in a file name.
QString ReportTimeName(const QDateTime& time) { return time.toString(QStringLiteral("dd-MM-yyyy HH.mm.ss")); }

QString ReportRemoteName(const QString& productName, int majorVersion, const QDateTime& time)
{
    // A product "Abc" with major version 3 reports into "/errors/abc3/".
    return QStringLiteral("/errors/") + productName.toLower() + QString::number(majorVersion) + QLatin1Char('/')
        + ReportTimeName(time) + QStringLiteral(".txt");
}

ErrorReportUpload::ErrorReportUpload(Services services, QString productName, int majorVersion, OnlineSettings settings)
    : m_s(std::move(services)),
      m_productName(std::move(productName)),
      m_major(majorVersion),
      m_settings(std::move(settings))
{}

QDateTime ErrorReportUpload::Now() const { return m_s.now ? m_s.now() : QDateTime::currentDateTime(); }

void ErrorReportUpload::InviaSegnalazione(int number, const QString& description, const QString& source,
                                          const QString& routine, const QString& file)
{
    const UploadSettings upload = m_s.uploadSettings ? m_s.uploadSettings() : UploadSettings{};
    // Incomplete settings give the same null as a failed creation, so the one test below covers
    // both.
    const auto folder = upload.Complete() ? PrivateTemporaryFolder(m_settings.temporaryBase) : nullptr;
    if (folder) {
        const QString name = ReportTimeName(Now()) + QStringLiteral(".txt");
        const QString path = folder->filePath(name);
        QFile report(path);
        const QByteArray bytes = ErrorReportBytes(number, description, source, routine, file);
        const bool written = report.open(QIODevice::WriteOnly) && report.write(bytes) == bytes.size() && report.flush();
        // Closed before the upload, which opens the file again by its path.
        report.close();
        if (written) {
            TransferTrust trust = m_settings.trust;
            if (!upload.CaFile.isEmpty())
                trust.caFile = upload.CaFile;
            m_s.progress.Begin(name);
            // The byte cap counts for downloads only, hence the 0. The result is dropped, as a
            // failed upload is not reported.
            FTPUpload(upload.Server, upload.User, upload.Password, ReportRemoteName(m_productName, m_major, Now()),
                      path, m_settings.SmallFile(0), trust, &m_s.progress);
            m_s.progress.End();
        }
    } // the report goes with its folder, sent or not
    m_s.pointer.SetDefault();
}
