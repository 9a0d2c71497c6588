#pragma once
#include "online/settings/TransferLimits.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;
class QTimer;
class TransferProgress;

// One transfer: a download over https, or an upload of a file by FTP with explicit TLS on both
// channels. The server's certificate is always verified, redirects are not followed and no proxy
// is used.
struct TransferRequest
{
    enum class Kind { Download, FtpsUpload };
    Kind kind = Kind::Download;
    QString address;  // https://host/path, or ftp://host[:port]/path for an upload
    QString user;     // uploads
    QString password; // uploads; handed to the library only, never put in the address
    TransferLimits limits;
    TransferTrust trust;
};

enum class TransferResult {
    Done,
    Refused, // the address is not one the program may reach
    Failed,  // no connection, an error status, a refused login, no TLS, an untrusted certificate
    TimedOut,
    TooLarge,
    Cancelled, // by the user, in the progress box
};

// Runs one transfer with libcurl's multi interface on the thread of the event loop, which keeps
// running meanwhile: a timer drives the transfer in short steps, so windows repaint, timers fire
// and the progress box answers (the caller shows and hides the box around the transfer).
// Finished() is emitted once, at the end.
class CurlTransfer : public QObject
{
    Q_OBJECT
public:
    // `data` receives a download or gives the upload (a small text, read whole at the start); it is
    // open and outlives the transfer.
    CurlTransfer(TransferRequest request, QIODevice& data, TransferProgress* progress = nullptr,
                 QObject* parent = nullptr);
    ~CurlTransfer() override;

    // Starts the transfer; a refused address finishes at once.
    void Start();
    bool Running() const;
    // Starts and waits for the end, running the event loop meanwhile.
    TransferResult Run();
    TransferResult Result() const { return m_result; }

    // An address the program may download from: https with a host; plain http only to 127.0.0.1,
    // and only when the trust allows it.
    static bool DownloadAddressAllowed(const QString& address, const TransferTrust& trust);

signals:
    void Finished(TransferResult result);

private:
    struct Handles;
    void Step();
    void Finish(TransferResult result);
    TransferResult Outcome(int code) const;

    TransferRequest m_request;
    QIODevice& m_data;
    TransferProgress* m_progress;
    std::unique_ptr<Handles> m_handles;
    QTimer* m_timer;
    QByteArray m_outgoing; // an upload's text
    qsizetype m_sent = 0;
    qint64 m_received = 0;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
    bool m_running = false;
    TransferResult m_result = TransferResult::Failed;
};
