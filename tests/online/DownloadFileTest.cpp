/*
 * Tests a single download against local servers: one success, checked down to the request line,
 * and a table of addresses that must be refused. Both use the trust settings made for the tests,
 * so the local https server's certificate is accepted. The refusals must return false and leave no
 * file at the target path.
 */
#include "LocalServers.h"
#include "online/DownloadFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives an empty array for a file that can't be opened, so a missing file fails a comparison with
// expected text.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DownloadFile, FetchesOverVerifiedHttpsWithTheTimeAppended)
{
    WebServer server;
    server.Put("lastversion.txt", "5,1,5,\"setup.sh\"\r\n");
    QTemporaryDir local;
    const QString path = local.filePath("copy.txt");
    QFile(path).open(QIODevice::WriteOnly); // an older file there is replaced
    const OnlineSettings settings = TestOnlineSettings(local.path());

    ASSERT_TRUE(DownloadFile(server.Address("lastversion.txt"), path, settings.SmallFile(4096), settings.trust));
    EXPECT_EQ(Contents(path), "5,1,5,\"setup.sh\"\r\n");
    ASSERT_EQ(server.Requests().size(), 1);
    const QString request = server.Requests()[0];
    EXPECT_TRUE(request.startsWith("/lastversion.txt?fakeParam=")) << request.toStdString();
    // Takes what follows the first equals sign, the appended time, which must be present and
    // contain no raw space or colon.
    const QString time = request.mid(request.indexOf('=') + 1);
    EXPECT_FALSE(time.isEmpty());
    EXPECT_FALSE(time.contains(' ') || time.contains(':')) << "percent-encoded: " << time.toStdString();
}

TEST(DownloadFile, RefusesWhatItMustNotFetchAndLeavesNoFile)
{
    WebServer trusted;
    // 5000 bytes against the 4096 allowed in the table. The file inside the folder makes the
    // folder exist, so asking for it without its slash brings a redirect rather than a missing
    // page.
    trusted.Put("list.tmp", QByteArray(5000, 'x'));
    trusted.Put("folder/inside.txt", "x");
    WebServer untrusted(true, false);
    untrusted.Put("list.tmp", "1");
    WebServer plain(false);
    plain.Put("list.tmp", "1");
    QTemporaryDir local;
    const OnlineSettings settings = TestOnlineSettings(local.path());
    // A copy that differs in this one flag, so the plain http row fails because of the flag and
    // not for some other trust setting.
    TransferTrust noLoopbackHttp = settings.trust;
    noLoopbackHttp.allowLoopbackHttp = false;

    struct Case
    {
        const char* name;
        QString address;
        TransferTrust trust;
        qint64 cap;
    };
    const Case cases[] = {
        {"certificate by an authority nobody trusts", untrusted.Address("list.tmp"), settings.trust, 4096},
        {"plain http not allowed", plain.Address("list.tmp"), noLoopbackHttp, 4096},
        {"a local file", "file:///etc/hostname", settings.trust, 4096},
        {"another protocol", "ftp://127.0.0.1/list.tmp", settings.trust, 4096},
        {"larger than the cap", trusted.Address("list.tmp"), settings.trust, 4096},
        {"a redirect (folder without its slash)", trusted.Address("folder"), settings.trust, 4096},
        {"missing on the server", trusted.Address("none.tmp"), settings.trust, 4096},
    };
    for (const Case& c : cases) {
        const QString path = local.filePath("copy.tmp");
        EXPECT_FALSE(DownloadFile(c.address, path, settings.SmallFile(c.cap), c.trust)) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
    // The refusal must come before anything is sent: the plain server has the file ready, yet its
    // log stays empty.
    EXPECT_TRUE(plain.Requests().isEmpty());
    EXPECT_EQ(trusted.Requests().filter("/folder/").size(), 0) << "the redirect was not followed";
}

} // namespace
