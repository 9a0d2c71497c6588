// Whether the desktop's opener would show a local page, a web page and a mail link in a window, on
// Linux desktops of the test's own. Nothing is opened: the answer comes before the opener runs.
#include "platform/DesktopShowsInWindow.h"
#include "support/FakeDesktop.h"
#include "support/Patience.h"

#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The desktop's answer, waited for in the event loop; nothing when none came.
std::optional<bool> AnswerFor(const QUrl& address)
{
    DesktopShowsInWindow desktop;
    std::optional<bool> answer;
    QEventLoop loop;
    desktop.Ask(address, [&](bool shows) {
        answer = shows;
        loop.quit();
    });
    EXPECT_FALSE(answer) << "no answer before Ask returns";
    QTimer::singleShot(kPatienceMs, &loop, &QEventLoop::quit);
    loop.exec();
    return answer;
}

TEST(DesktopShowsInWindow, FollowsTheProgramTheOpenerWouldHandEachAddressTo)
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    GTEST_SKIP() << "the opener of Linux desktops";
#endif
    if (QStandardPaths::findExecutable("xdg-mime").isEmpty())
        GTEST_SKIP() << "xdg-utils is not installed";
    QTemporaryDir folder;
    const QUrl page = QUrl::fromLocalFile(folder.filePath("help-en.html"));
    const QUrl web(QStringLiteral("https://example.org/en"));
    const QUrl mail(QStringLiteral("mailto:info@example.org?subject=Tarvo"));

    struct Case
    {
        const char* desktop;
        std::function<void(FakeDesktop&)> make;
        bool page, web, mail; // shown in a window
    };
    const auto everyType = [](FakeDesktop& d, const QString& entry) {
        d.SetDefaults({{"text/html", entry}, {"x-scheme-handler/https", entry}, {"x-scheme-handler/mailto", entry}});
    };
    const Case cases[] = {
        {"no program at all", [](FakeDesktop&) {}, false, false, false},
        {"a text browser named for every type",
         [&](FakeDesktop& d) {
             d.AddEntry("text-browser", d.AddProgram("text-browser"), true);
             everyType(d, "text-browser");
         },
         false, false, false},
        {"a graphical browser named for every type",
         [&](FakeDesktop& d) {
             d.AddEntry("browser", d.AddProgram("browser"), false);
             everyType(d, "browser");
         },
         true, true, true},
        {"a named program that is not there",
         [&](FakeDesktop& d) {
             d.AddEntry("browser", d.AddProgram("browser") + "-gone", false);
             everyType(d, "browser");
         },
         false, false, false},
        {"a graphical browser named for web addresses only: the mail link is the mail program's",
         [](FakeDesktop& d) {
             d.AddEntry("browser", d.AddProgram("browser"), false);
             d.SetDefaults({{"x-scheme-handler/https", "browser"}});
         },
         false, true, false},
        {"a mail program named for mail links only",
         [](FakeDesktop& d) {
             d.AddEntry("mail", d.AddProgram("mail"), false);
             d.SetDefaults({{"x-scheme-handler/mailto", "mail"}});
         },
         false, false, true},
        {"nothing named, a text browser of the opener's list", [](FakeDesktop& d) { d.AddProgram("lynx"); }, false,
         false, false},
        {"nothing named, a graphical browser of the opener's list", [](FakeDesktop& d) { d.AddProgram("firefox"); },
         true, true, true},
        {"nothing named, a text browser in BROWSER",
         [](FakeDesktop& d) { qputenv("BROWSER", d.AddProgram("w3m").toUtf8()); }, false, false, false},
        {"nothing named, a graphical browser in BROWSER",
         [](FakeDesktop& d) { qputenv("BROWSER", d.AddProgram("browser").toUtf8()); }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        FakeDesktop desktop;
        c.make(desktop);
        EXPECT_EQ(AnswerFor(page), c.page);
        EXPECT_EQ(AnswerFor(web), c.web);
        EXPECT_EQ(AnswerFor(mail), c.mail);
        EXPECT_EQ(desktop.Opened(), QString()) << "the question opens nothing";
    }
}

} // namespace
