#include "LocalServers.h"
#include "engine/AppState.h"
#include "files/UserFolders.h"
#include "online/NewsPage.h"
#include "platform/DocumentOpener.h"
#include "support/Patience.h"
#include "support/RecordingOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TabellaPercorsi Installed(const QStringList& names)
{
    TabellaPercorsi table;
    for (const QString& name : names)
        table.Entries.push_back({name, "", "", "", ""});
    return table;
}

TEST(NewsPage, TakesTheFirstProductThatIsNotInstalled)
{
    const TabellaPercorsi installed = Installed({"Tarvo", "Woofer Lab"});
    struct Case
    {
        const char* name;
        QByteArray list;
        std::optional<QString> address;
    };
    const Case cases[] = {
        {"first installed, second not", "2\r\n1,\"Tarvo\",\"https://a\"\r\n2,\"Horn Lab\",\"https://b\"\r\n",
         "https://b"},
        {"other letter case counts as installed", "2,1,\"WOOFER LAB\",\"https://a\",2,\"Box\",\"https://b\"",
         "https://b"},
        {"an extra blank does not", "1,1,\"Tarvo \",\"https://a\"", "https://a"},
        {"a count of 0", "0", ""},
        {"installed products only", "1,1,\"tarvo\",\"https://a\"", ""},
        {"the first not installed has no address", "2,1,\"Box\",\"\",2,\"Horn\",\"https://b\"", ""},
        {"fewer records than counted", "2,1,\"Box\",\"https://a\"", std::nullopt},
        {"a count that is no number", "two,1,\"Box\",\"https://a\"", std::nullopt},
        {"an unclosed text", "1,1,\"Box,\"https://a", std::nullopt},
        {"a count of 1E30", "1E30,1,\"Box\",\"https://a\"", std::nullopt},
        {"a count of 1E10", "1E10,1,\"Box\",\"https://a\"", std::nullopt},
        {"a count of -1", "-1,1,\"Box\",\"https://a\"", std::nullopt},
        {"a count of 32768", "32768,1,\"Box\",\"https://a\"", std::nullopt},
        {"a count of 1.5", "1.5,1,\"Box\",\"https://a\"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstNewsAddress(c.list, installed), c.address) << c.name;

    EXPECT_EQ(NewsListName("italiano.lng"), "lastnews-it.tmp");
    EXPECT_EQ(NewsListName("english.lng"), "lastnews-en.tmp");
    EXPECT_EQ(NewsListName("English.lng"), "");
}

TEST(NewsPage, OpensOnlyWebPages)
{
    const QString longest = "https://example.org/" + QString(kMaxNewsAddressLength - 20, u'a');
    for (const QString& page : {QString("https://www.example.org/horn"), QString("http://example.org/x?y=1"),
                                QString("https://example.org/x?mail=a@example.org"), longest})
        EXPECT_TRUE(WebPageAddress(page)) << page.left(60).toStdString();
    for (const QString& other :
         {QString("file:///x.sh"), QString("x.sh"), QString("javascript:x"), QString("ftp://h/x"), QString("https://"),
          QString("https:///x"), QString("/usr/bin/xterm"), QString("mailto:a@example.org"), longest + u'a',
          QString("https://user:password@example.org/x"), QString("https://example.org@evil.example/x"),
          QString("https://@example.org/x")})
        EXPECT_FALSE(WebPageAddress(other)) << other.left(60).toStdString();
}

// The news page against a local server, in the given language; waits until the list has come.
struct NewsRun
{
    explicit NewsRun(const WebServer& server, const QString& language = "english.lng")
        : page(
            state, [language] { return language; }, installed, opener, server.Address("news"),
            TestOnlineSettings(temporary.path()))
    {
        page.ShowNews();
        QElapsedTimer waited;
        waited.start();
        while (page.Busy() && waited.elapsed() < kPatienceMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QTemporaryDir temporary;
    AppState state;
    TabellaPercorsi installed = Installed({"Tarvo"});
    RecordingOpener opener;
    NewsPage page;
};

TEST(NewsPage, OpensTheListedPageAndLeavesNothingBehind)
{
    WebServer server;
    server.Put("news/lastnews-it.tmp", "1,1,\"Horn Lab\",\"https://www.example.org/horn-it\"");
    server.Put("news/lastnews-en.tmp", "1,1,\"Horn Lab\",\"https://www.example.org/horn\"");
    {
        NewsRun run(server, "italiano.lng");
        EXPECT_EQ(run.opener.opened, QStringList{"https://www.example.org/horn-it"});
        EXPECT_TRUE(FolderEntries(run.temporary.path()).isEmpty());
        EXPECT_EQ(run.state.RoutineCorrente, "ShowNews");
    }
    {
        NewsRun run(server, "deutsch.lng");
        EXPECT_TRUE(run.opener.opened.isEmpty());
    }
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST(NewsPage, OpensNothingThatIsNotAWebPageOrFromAnUntrustedServer)
{
    WebServer server;
    server.Put("news/lastnews-en.tmp", "1,1,\"Horn Lab\",\"file:///tmp/x.sh\"");
    EXPECT_TRUE(NewsRun(server).opener.opened.isEmpty());

    WebServer untrusted(true, false);
    untrusted.Put("news/lastnews-en.tmp", "1,1,\"Horn Lab\",\"https://www.example.org/horn\"");
    EXPECT_TRUE(NewsRun(untrusted).opener.opened.isEmpty());
}

} // namespace
