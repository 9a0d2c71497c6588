#include "LocalServers.h"

#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

QString Fixture(const char* name)
{
    return QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/") + QString::fromLatin1(name);
}

// The lines of a server's log; none when it wrote nothing.
QStringList ReadLog(const QString& path)
{
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A server script's certificate and key: by the trusted authority, or self-signed.
QStringList CertificateArguments(bool trusted)
{
    const TestKeys& keys = TestKeys::Get();
    return {"--cert", trusted ? keys.ServerCertificate() : keys.UntrustedCertificate(), "--key",
            trusted ? keys.ServerKey() : keys.UntrustedKey()};
}

} // namespace

bool TestKeys::OpenSsl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(kPatienceMs) && openssl.exitStatus() == QProcess::NormalExit
        && openssl.exitCode() == 0;
}

bool TestKeys::Sign(const QString& file, const QString& key)
{
    return OpenSsl({"pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", file, "-out", file + ".sig"});
}

TestKeys::TestKeys()
{
    const QString ip = QStringLiteral("subjectAltName=IP:127.0.0.1");
    QFile san(Path("san.ext"));
    san.open(QIODevice::WriteOnly);
    san.write(ip.toLatin1() + "\n");
    san.close();
    const QStringList ecKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    const bool made = OpenSsl(QStringList{"req", "-x509"} + ecKey
                              + QStringList{"-days", "2", "-subj", "/CN=Test authority", "-keyout",
                                            Path("authority.key"), "-out", Authority()})
        && OpenSsl(QStringList{"req", "-new"} + ecKey
                   + QStringList{"-subj", "/CN=127.0.0.1", "-keyout", ServerKey(), "-out", Path("server.csr")})
        && OpenSsl({"x509", "-req", "-in", Path("server.csr"), "-CA", Authority(), "-CAkey", Path("authority.key"),
                    "-CAcreateserial", "-days", "2", "-extfile", Path("san.ext"), "-out", ServerCertificate()})
        && OpenSsl(QStringList{"req", "-x509"} + ecKey
                   + QStringList{"-days", "2", "-subj", "/CN=127.0.0.1", "-addext", ip, "-keyout", UntrustedKey(),
                                 "-out", UntrustedCertificate()})
        && OpenSsl({"genpkey", "-algorithm", "ed25519", "-out", SigningKey()})
        && OpenSsl({"genpkey", "-algorithm", "ed25519", "-out", ForeignSigningKey()})
        && OpenSsl({"pkey", "-in", SigningKey(), "-pubout", "-out", Path("signing.pub")});
    if (!made)
        throw std::runtime_error("openssl could not make the test keys");
}

const TestKeys& TestKeys::Get()
{
    static const TestKeys keys;
    return keys;
}

QByteArray TestKeys::SigningPublicKey() const
{
    QFile file(Path("signing.pub"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

LocalServer::LocalServer(const QString& script, const QStringList& arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), QStringList{QStringLiteral("-u"), script} + arguments);
    if (!m_process.waitForStarted(kPatienceMs))
        throw std::runtime_error("python3 did not start");
    while (!m_process.canReadLine() && m_process.waitForReadyRead(kPatienceMs)) {}
    m_port = m_process.readLine().trimmed().toInt();
    if (m_port <= 0)
        throw std::runtime_error("the local server gave no port");
}

LocalServer::~LocalServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString LocalServer::Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

WebServer::WebServer(bool tls, bool trusted) : m_scheme(tls ? "https" : "http")
{
    QStringList arguments{"--root", m_root.path(), "--log", m_logFolder.filePath("requests.log")};
    if (tls)
        arguments << CertificateArguments(trusted);
    m_server = std::make_unique<LocalServer>(Fixture("local_web_server.py"), arguments);
}

QString WebServer::Address(const QString& folder) const
{
    return m_scheme + QStringLiteral("://") + m_server->Address() + (folder.isEmpty() ? QString() : "/" + folder);
}

QStringList WebServer::Requests() const { return ReadLog(m_logFolder.filePath("requests.log")); }

void WebServer::Put(const QString& name, const QByteArray& bytes) const
{
    QDir(m_root.path()).mkpath(QFileInfo(m_root.filePath(name)).path());
    QFile file(m_root.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

FtpsServer::FtpsServer(bool tls, bool trusted, const QString& password)
{
    QDir(m_root.path()).mkpath("errors/tarvo5");
    QStringList arguments{"--root",     m_root.path(), "--log", m_logFolder.filePath("commands.log"),
                          "--password", password};
    arguments << (tls ? CertificateArguments(trusted) : QStringList{"--no-tls"});
    m_server = std::make_unique<LocalServer>(Fixture("local_ftps_server.py"), arguments);
}

QStringList FtpsServer::Commands() const { return ReadLog(m_logFolder.filePath("commands.log")); }

OnlineSettings TestOnlineSettings(const QString& temporaryBase)
{
    OnlineSettings settings;
    settings.trust.caFile = TestKeys::Get().Authority();
    settings.trust.allowLoopbackHttp = true;
    settings.connectTimeoutMs = kPatienceMs;
    settings.smallFileTimeoutMs = kPatienceMs;
    settings.installerLowSpeedBytesPerSecond = 1;
    settings.installerLowSpeedSeconds = kPatienceMs / 1000;
    settings.temporaryBase = temporaryBase;
    return settings;
}

OnlineSettings GivingUpOnlineSettings(const QString& temporaryBase)
{
    OnlineSettings settings = TestOnlineSettings(temporaryBase);
    settings.connectTimeoutMs = 1000;
    settings.smallFileTimeoutMs = 2000;
    settings.installerLowSpeedSeconds = 2;
    return settings;
}

SilentServer::SilentServer()
    : m_server(std::make_unique<LocalServer>(Fixture("local_web_server.py"), QStringList{"--silent"}))
{}

QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
