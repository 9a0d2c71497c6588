#pragma once
#include "online/settings/OnlineSettings.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Keys and certificates made by openssl for the tests' servers on 127.0.0.1: an authority the
// tests trust and a server certificate it signed, a self-signed certificate nobody trusts, and two
// Ed25519 signing keys (the program's and a foreign one). Made once per test program.
class TestKeys
{
public:
    static const TestKeys& Get();

    QString Folder() const { return m_dir.path(); }
    QString Authority() const { return Path("authority.pem"); }
    QString ServerCertificate() const { return Path("server.pem"); }
    QString ServerKey() const { return Path("server.key"); }
    QString UntrustedCertificate() const { return Path("untrusted.pem"); }
    QString UntrustedKey() const { return Path("untrusted.key"); }
    QString SigningKey() const { return Path("signing.key"); }
    QString ForeignSigningKey() const { return Path("foreign.key"); }
    QByteArray SigningPublicKey() const;

    // Signs file with key into file + ".sig".
    static bool Sign(const QString& file, const QString& key);
    // Runs openssl with the arguments; true when it succeeded.
    static bool OpenSsl(const QStringList& arguments);

private:
    TestKeys();
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

// A server script of tests/fixtures running for the test's lifetime, on a port of its own choice.
class LocalServer
{
public:
    LocalServer(const QString& script, const QStringList& arguments);
    ~LocalServer();
    int Port() const { return m_port; }
    QString Address() const; // scheme-less: 127.0.0.1:<port>

private:
    QProcess m_process;
    int m_port = 0;
};

// A web server over https (certificate by the trusted authority unless `trusted` is false) or,
// with `tls` false, plain http, serving a folder of its own and logging the requested paths.
class WebServer
{
public:
    explicit WebServer(bool tls = true, bool trusted = true);
    QString Root() const { return m_root.path(); }
    QString Address(const QString& folder = QString()) const; // the web folder's address
    // The requested paths, in order.
    QStringList Requests() const;
    void Put(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_root;
    QTemporaryDir m_logFolder;
    QString m_scheme;
    std::unique_ptr<LocalServer> m_server;
};

// An FTP server with explicit TLS (certificate by the trusted authority unless `trusted` is false;
// none with `tls` false) storing uploads under its own folder, which holds "errors/tarvo5", and
// logging every command. Its login is "reporter" / "secret".
class FtpsServer
{
public:
    // Logs in user "reporter" with `password`.
    explicit FtpsServer(bool tls = true, bool trusted = true, const QString& password = "secret");
    QString Root() const { return m_root.path(); }
    QString Address() const { return m_server->Address(); }
    QStringList Commands() const;

private:
    QTemporaryDir m_root;
    QTemporaryDir m_logFolder;
    std::unique_ptr<LocalServer> m_server;
};

// Online settings that trust the tests' authority, allow plain http to 127.0.0.1 and keep temporary
// folders under `temporaryBase`. They wait on the local servers as long as a busy machine may need
// (kPatienceMs): a transfer expected to succeed is never given up for being slow.
OnlineSettings TestOnlineSettings(const QString& temporaryBase);
// The same settings giving up after a short while, for the tests that show the giving up.
OnlineSettings GivingUpOnlineSettings(const QString& temporaryBase);

// A server that accepts connections and never answers; its address as 127.0.0.1:<port>.
class SilentServer
{
public:
    SilentServer();
    QString Address() const { return m_server->Address(); }

private:
    std::unique_ptr<LocalServer> m_server;
};

// The entries of a folder (files and folders, hidden ones too).
QStringList FolderEntries(const QString& folder);
