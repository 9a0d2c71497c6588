/*
 * Runs one download or one FTP upload over TLS with libcurl's multi interface, driven by a timer
 * in the Qt event loop. Start checks the address, sets the options and starts the timer; on each
 * tick Step lets curl work, which moves the bytes through the callbacks in Handles, and looks for
 * the end. Finish is where a transfer ends: it frees the handles, stores the result and emits
 * Finished. Run wraps this in a local event loop for callers that want to wait.
 */
#include "platform/CurlTransfer.h"

#include "platform/TransferProgress.h"

#include <QEventLoop>
#include <QIODevice>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <curl/curl.h>

namespace {

// How often the transfer is driven while the event loop runs.
constexpr int kStepMs = 10;

} // namespace

// The library's handles of one transfer, and the callbacks through which it reaches the transfer.
struct CurlTransfer::Handles
{
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // curl keeps the address of this buffer, so it must live until the easy handle is cleaned up.
    char error[CURL_ERROR_SIZE] = {};

    ~Handles()
    {
        // The easy handle has to leave the multi handle before either is cleaned up. Each pointer
        // is tested because either creation may have failed.
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
    }

    static size_t Receive(char* data, size_t size, size_t count, void* context)
    {
        auto* self = static_cast<CurlTransfer*>(context);
        const qint64 bytes = static_cast<qint64>(size * count);
        const qint64 cap = self->m_request.limits.maxBytes;
        // A block that would pass the cap is refused whole: with a cap of 4096 and 4000 bytes
        // received, 96 more fit and 97 do not. Returning fewer bytes than offered makes curl stop
        // with a write error, and the flag tells Outcome why.
        if (cap > 0 && self->m_received + bytes > cap) {
            self->m_tooLarge = true;
            return 0;
        }
        if (self->m_data.write(data, bytes) != bytes) {
            self->m_writeFailed = true;
            return 0;
        }
        self->m_received += bytes;
        return static_cast<size_t>(bytes);
    }

    static size_t Send(char* data, size_t size, size_t count, void* context)
    {
        auto* self = static_cast<CurlTransfer*>(context);
        // Fills curl's buffer or sends what is left: 20000 bytes through a buffer of 16384 go as
        // 16384, then 3616, then 0, which curl takes as the end of the upload.
        const qsizetype bytes = qMin<qsizetype>(qsizetype(size * count), self->m_outgoing.size() - self->m_sent);
        std::memcpy(data, self->m_outgoing.constData() + self->m_sent, size_t(bytes));
        self->m_sent += bytes;
        return size_t(bytes);
    }

    static int Progress(void* context, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                        curl_off_t uploaded)
    {
        auto* self = static_cast<CurlTransfer*>(context);
        if (self->m_progress) {
            if (self->m_request.kind == TransferRequest::Kind::Download)
                self->m_progress->Advance(downloaded, downloadTotal);
            else
                self->m_progress->Advance(uploaded, uploadTotal);
        }
        // Zero lets curl carry on; a cancelled transfer is ended by Step, not from here.
        return 0;
    }
};

// Nothing is sent before Start. The device is held by reference and must stay open until the
// transfer has ended.
CurlTransfer::CurlTransfer(TransferRequest request, QIODevice& data, TransferProgress* progress, QObject* parent)
    : QObject(parent),
      m_request(std::move(request)),
      m_data(data),
      m_progress(progress),
      m_timer(new QTimer(this))
{
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &CurlTransfer::Step);
}

// Defined here because Handles is a complete type only in this file, and deleting it needs that.
CurlTransfer::~CurlTransfer() = default;

bool CurlTransfer::DownloadAddressAllowed(const QString& address, const TransferTrust& trust)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    // The host is compared as text, so "localhost" is refused even when loopback is allowed.
    return trust.allowLoopbackHttp && url.scheme() == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1");
}

namespace {

bool UploadAddressAllowed(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("ftp") && !url.host().isEmpty() && url.userInfo().isEmpty();
}

} // namespace

void CurlTransfer::Start()
{
    const bool download = m_request.kind == TransferRequest::Kind::Download;
    const bool allowed = download ? DownloadAddressAllowed(m_request.address, m_request.trust)
                                  : UploadAddressAllowed(m_request.address);
    // Set before the address is judged, because Finish ignores a transfer that is not running and
    // a refusal would never be reported.
    m_running = true;
    if (!allowed) {
        // Put off to the event loop so that Finished is not emitted inside Start, and a caller
        // sees a refusal the same way as any later end.
        QTimer::singleShot(0, this, [this] { Finish(TransferResult::Refused); });
        return;
    }
    m_handles = std::make_unique<Handles>();
    m_handles->multi = curl_multi_init();
    m_handles->easy = curl_easy_init();
    CURL* e = m_handles->easy;
    if (!m_handles->multi || !e) {
        QTimer::singleShot(0, this, [this] { Finish(TransferResult::Failed); });
        return;
    }
    // curl copies the strings it is given, so this buffer and the temporaries below need to last
    // only for their own call.
    const QByteArray address = m_request.address.toUtf8();
    curl_easy_setopt(e, CURLOPT_URL, address.constData());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_handles->error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The star bypasses proxies for every host, including those set in environment variables.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host asked for; the peer check alone
    // would accept a certificate issued for another host.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_request.trust.caFile.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, m_request.trust.caFile.toLocal8Bit().constData());
    const TransferLimits& limits = m_request.limits;
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
    // curl needs both values. With the installer's defaults, a transfer that stays below 1024
    // bytes a second for 30 seconds is given up and ends as TimedOut.
    if (limits.lowSpeedBytesPerSecond > 0 && limits.lowSpeedSeconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytesPerSecond));
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedSeconds));
    }
    // curl calls the progress function only when this option is switched off.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Handles::Progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    if (download) {
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, m_request.trust.allowLoopbackHttp ? "https,http" : "https");
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        // Stops a file whose announced size is over the cap; Receive counts the bytes that really
        // come, for a server that announces none.
        if (limits.maxBytes > 0)
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Handles::Receive);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    } else {
        // Explicit TLS on the control and the data channel, or nothing: the login never travels
        // in clear. Passive mode is the library's default; ASCII is the transfer type.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(e, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, 1L);
        // The ASCII type puts CR LF on the wire for every line end: the text goes with bare LFs,
        // or its own CRs would be doubled.
        m_outgoing = m_data.readAll().replace("\r\n", "\n");
        curl_easy_setopt(e, CURLOPT_USERNAME, m_request.user.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, m_request.password.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &Handles::Send);
        curl_easy_setopt(e, CURLOPT_READDATA, this);
    }
    // Added once the options are complete. Nothing travels until the first tick calls Step.
    curl_multi_add_handle(m_handles->multi, e);
    m_timer->start();
}

bool CurlTransfer::Running() const { return m_running; }

// Other events are handled while this waits, user input included, so the caller's code can be
// entered again before Run returns.
TransferResult CurlTransfer::Run()
{
    QEventLoop loop;
    // Connected before Start, so that the end of the transfer cannot be missed.
    connect(this, &CurlTransfer::Finished, &loop, &QEventLoop::quit);
    Start();
    if (m_running)
        loop.exec();
    return m_result;
}

void CurlTransfer::Step()
{
    if (!m_running)
        return;
    // Asked on every tick, so a cancel takes effect within about 10 ms while the event loop is
    // free.
    if (m_progress && m_progress->Cancelled()) {
        Finish(TransferResult::Cancelled);
        return;
    }
    int active = 0;
    // Does what can be done without waiting and returns, which keeps the event loop responsive
    // between ticks.
    curl_multi_perform(m_handles->multi, &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_handles->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            TransferResult result = Outcome(message->data.result);
            // A redirect is not followed, and its page is not the file.
            long status = 0;
            curl_easy_getinfo(m_handles->easy, CURLINFO_RESPONSE_CODE, &status);
            // FAILONERROR covers only statuses from 400 up, so a 301 arrives here as Done and is
            // turned into Failed. An upload's status is an FTP reply code and is not judged.
            if (result == TransferResult::Done && m_request.kind == TransferRequest::Kind::Download
                && (status < 200 || status > 299))
                result = TransferResult::Failed;
            // Finish frees the handles that message and the loop condition depend on, so the
            // function must return at once.
            Finish(result);
            return;
        }
    }
}

TransferResult CurlTransfer::Outcome(int code) const
{
    switch (code) {
    case CURLE_OK:
        return TransferResult::Done;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferResult::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return TransferResult::TooLarge;
    case CURLE_WRITE_ERROR:
        // Receive causes this code by refusing a block; the flag separates a file over the cap
        // from a device that could not be written.
        return m_tooLarge ? TransferResult::TooLarge : TransferResult::Failed;
    default:
        return TransferResult::Failed;
    }
}

void CurlTransfer::Finish(TransferResult result)
{
    // Only the first end counts; a later call neither changes the result nor emits Finished again.
    if (!m_running)
        return;
    m_timer->stop();
    m_handles.reset(); // closes the connection now
    // The state and the result are settled before the signal, because a receiver may ask Running
    // at once and Run returns m_result after its loop quits.
    m_running = false;
    m_result = result;
    emit Finished(result);
}
