#include "LocalServers.h"
#include "OnlineFakes.h"
#include "files/FileFakes.h"
#include "online/ErrorReportUpload.h"
#include "online/FTPUpload.h"
#include "online/UploadSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2026, 3, 7), QTime(9, 5, 3));

TEST(ErrorReportUpload, WritesTheReportAndNamesItOnTheServer)
{
    EXPECT_EQ(ErrorReportBytes(11, "Division, by zero", "Tarvo", "CalcolaCurve", ""),
              QByteArray("\"Software Error n\xB0:\",11\r\n\"Description:\",\"Division, by zero\"\r\n"
                         "\"Environment:\",\"Tarvo\"\r\n\"Routine:\",\"CalcolaCurve\"\r\n\"File:\",\"\"\r\n"));
    EXPECT_EQ(ReportRemoteName("Tarvo", 5, kWhen), "/errors/tarvo5/07-03-2026 09.05.03.txt");
    EXPECT_EQ(UploadAddress("127.0.0.1:2121", "/errors/tarvo5/07-03-2026 09.05.03.txt"),
              "ftp://127.0.0.1:2121/%2Ferrors/tarvo5/07-03-2026%2009.05.03.txt");
    for (const char* server : {"", "user@host", "host/x", "host:port"})
        EXPECT_EQ(UploadAddress(server, "/errors/x.txt"), "") << server;
}

// The upload of one report, with the given settings, at a fixed time.
struct ReportRun
{
    explicit ReportRun(const UploadSettings& settings)
    {
        pointer.waiting = true;
        ErrorReportUpload upload({pointer, progress, [settings] { return settings; }, [] { return kWhen; }}, "Tarvo", 5,
                                 TestOnlineSettings(temporary.path()));
        upload.InviaSegnalazione(11, "Division, by zero", "Tarvo", "CalcolaCurve", "");
    }
    QTemporaryDir temporary;
    FakePointer pointer;
    FakeProgress progress;
};

TEST(ErrorReportUpload, UploadsOverTlsInPassiveAsciiMode)
{
    FtpsServer server;
    ReportRun run({server.Address(), "reporter", "secret", ""});

    QFile landed(server.Root() + "/errors/tarvo5/07-03-2026 09.05.03.txt");
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly));
    EXPECT_EQ(landed.readAll(), ErrorReportBytes(11, "Division, by zero", "Tarvo", "CalcolaCurve", ""));
    const QStringList commands = server.Commands();
    EXPECT_EQ(commands.value(0), "AUTH TLS");
    for (const char* command : {"PBSZ 0", "PROT P", "TYPE A", "USER reporter", "PASS secret"})
        EXPECT_TRUE(commands.contains(command)) << command;
    EXPECT_FALSE(commands.filter(QRegularExpression("^(EPSV|PASV)$")).isEmpty());
    EXPECT_TRUE(commands.filter(QRegularExpression("^(PORT|EPRT)")).isEmpty());
    EXPECT_FALSE(run.pointer.waiting);
    EXPECT_EQ(run.progress.ended, 1);
    EXPECT_TRUE(FolderEntries(run.temporary.path()).isEmpty());
}

// The settings file gives every value as written after its "=": a comma, a semicolon, a double
// quote or another "=" belongs to the password; one pair of quotes around a value is taken off.
TEST(UploadSettings, ReadsEveryPasswordAsWritten)
{
    struct Case
    {
        QByteArray written;
        QString password;
    };
    const Case cases[] = {
        {"pass,word", "pass,word"},
        {"pass;word", "pass;word"},
        {"pa\"ss\"word", "pa\"ss\"word"},
        {"pass=word=", "pass=word="},
        {"a,b;c\"d=e", "a,b;c\"d=e"},
        {"  spaced out  ", "spaced out"},
        {"\"  kept blanks, and all \"", "  kept blanks, and all "},
        {"\"\"quoted\"\"", "\"quoted\""},
        {";not a comment", ";not a comment"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("report-upload.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.constData());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("; the report server\r\n[other]\r\npassword=not this\r\n[upload]\r\nserver=ftp.example.org:21\r\n"
                   "user=reporter\r\npassword="
                   + c.written + "\r\n");
        file.close();
        const UploadSettings settings = ReadUploadSettings(path);
        EXPECT_EQ(settings.Password, c.password);
        EXPECT_EQ(settings.Server, "ftp.example.org:21");
        EXPECT_EQ(settings.User, "reporter");
        EXPECT_TRUE(settings.Complete());
    }
    EXPECT_FALSE(ReadUploadSettings(dir.filePath("missing.ini")).Complete());
}

TEST(ErrorReportUpload, LogsInWithAPasswordThatHoldsSeparators)
{
    FtpsServer server(true, true, "a,b;c\"d=e");
    ReportRun run({server.Address(), "reporter", "a,b;c\"d=e", ""});
    EXPECT_TRUE(server.Commands().contains("PASS a,b;c\"d=e"));
    EXPECT_TRUE(QFile::exists(server.Root() + "/errors/tarvo5/07-03-2026 09.05.03.txt"));
}

TEST(ErrorReportUpload, SendsNothingWithoutSettingsAndNoLoginWithoutTrustedTls)
{
    FtpsServer trusted;
    struct Case
    {
        const char* name;
        std::unique_ptr<FtpsServer> server;
        UploadSettings settings;
    };
    Case cases[] = {
        {"no server", nullptr, {"", "reporter", "secret", ""}},
        {"no user", nullptr, {"127.0.0.1:1", "", "secret", ""}},
        {"no password", nullptr, {"127.0.0.1:1", "reporter", "", ""}},
        {"a server without TLS", std::make_unique<FtpsServer>(false), {}},
        {"a certificate nobody trusts", std::make_unique<FtpsServer>(true, false), {}},
    };
    for (Case& c : cases) {
        if (c.server)
            c.settings = {c.server->Address(), "reporter", "secret", ""};
        ReportRun run(c.settings);
        if (c.server) {
            EXPECT_FALSE(c.server->Commands().isEmpty()) << c.name;
            EXPECT_TRUE(c.server->Commands().filter("PASS").isEmpty()) << c.name;
            EXPECT_TRUE(c.server->Commands().filter("USER").isEmpty()) << c.name;
        }
        EXPECT_FALSE(run.pointer.waiting) << c.name;
        EXPECT_TRUE(FolderEntries(run.temporary.path()).isEmpty()) << c.name;
    }
    EXPECT_TRUE(trusted.Commands().isEmpty());
}

} // namespace
