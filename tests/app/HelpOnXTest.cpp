// F1 as a user meets it on a Linux desktop: the real program on X (under xvfb-run, with
// QT_QPA_PLATFORM=xcb; skipped on other platforms) hands the help page to the desktop's opener.
// With xdg-open present, a browser of the test's own, made the desktop's default for web pages,
// records the address it is given; with no opener on the PATH, or none that would show the page in
// a window, a message names the page. The program's other links name where they lead the same way.
#include "app/Program.h"
#include "base/ProductInfo.h"
#include "engine/AppState.h"
#include "files/ui/frmProprieta.h"
#include "shell/CustomMenu.h"
#include "shell/MenuCommands.h"
#include "shell/MenuStripPanel.h"
#include "shell/frmSplashScreen.h"
#include "support/FakeDesktop.h"
#include "support/Patience.h"
#include "support/QuietProgramSetup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Reads the text of every message box that comes up while it lives, and closes the box.
struct MessageBoxReader
{
    MessageBoxReader()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->close();
            }
        });
        timer.start();
    }
    QStringList messages;
    QTimer timer;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HelpOnX : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs X";
        for (const char* name :
             {"italiano.lng", "english.lng", "help-en.hta", "help-en.html", "help-it.hta", "help-it.html"})
            ASSERT_TRUE(QFile::copy(QString(TARVO_BINARY_DIR "/bin/") + name, m_folder.filePath(name))) << name;
        m_setup = QuietProgramSetup(m_folder, m_home, QStringLiteral("English (United States)"));
        m_window.arguments = {QStringLiteral("/s")};
        m_window.endProgram = [] {};
        // No desktop environment, no browser variable: the opener goes by the MIME defaults.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "BROWSER", "DEFAULT_BROWSER"})
            qunsetenv(name);
        for (const char* name : kChangedVariables)
            m_environment.emplace_back(name, qgetenv(name));
    }

    // Each test leaves the environment as it found it.
    void TearDown() override
    {
        for (const auto& [name, value] : m_environment)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    void PressF1(Program& program)
    {
        QTest::keyClick(&program.Strip().CustomMenu1(), Qt::Key_F1);
        QApplication::processEvents(); // the key's command runs once the key has been delivered
    }

    QString PagePath(const char* name) const { return m_folder.filePath(name); }
    QString MessageAfterF1();

    static constexpr const char* kChangedVariables[] = {"PATH", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS",
                                                        "XDG_CONFIG_DIRS"};
    std::vector<std::pair<const char*, QByteArray>> m_environment;
    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    ProgramSetup m_setup;
    MainWindowSetup m_window;
};

TEST_F(HelpOnX, OpensThePageOfTheLanguageInTheBrowser)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-open").isEmpty()) << "xdg-utils is not installed";
    const QString record = m_home.filePath("opened.txt");
    const QString browser = m_home.filePath("bin/recording-browser");
    WriteFile(browser, QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(record).toUtf8());
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteFile(m_home.filePath("data/applications/recording-browser.desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Recording browser\nExec=%1 %u\n"
                             "MimeType=text/html;\n")
                  .arg(browser)
                  .toUtf8());
    WriteFile(m_home.filePath("config/mimeapps.list"), "[Default Applications]\ntext/html=recording-browser.desktop\n");
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());

    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().show();
    const auto opened = [&record](int lines) {
        QElapsedTimer clock;
        clock.start();
        QStringList seen;
        while (clock.elapsed() < kPatienceMs) {
            QFile file(record);
            if (file.open(QIODevice::ReadOnly))
                seen = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
            // The opener hands a browser the address or, for a local page, its path.
            for (QString& line : seen)
                line = QUrl::fromUserInput(line).toLocalFile();
            if (seen.size() >= lines)
                break;
            QTest::qWait(50);
        }
        return seen.join(' ');
    };

    PressF1(program);
    EXPECT_EQ(opened(1), PagePath("help-en.html"));

    QTest::mouseClick(program.Strip().picFlag(1), Qt::LeftButton);
    PressF1(program);
    const QString both = opened(2);
    EXPECT_EQ(both, PagePath("help-en.html") + ' ' + PagePath("help-it.html")) << qPrintable(both);
}

// Turns the event loop until a message box has been read into `messages`: the desktop answers
// beside the loop, and the box comes with its answer.
void WaitForAMessage(const QStringList& messages)
{
    QElapsedTimer clock;
    clock.start();
    while (messages.isEmpty() && clock.elapsed() < kPatienceMs)
        QTest::qWait(20);
}

// The text of the message box F1 brings up, closed at once; empty when none came up.
QString HelpOnX::MessageAfterF1()
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().show();
    MessageBoxReader reader;
    QStringList& messages = reader.messages;
    PressF1(program);
    WaitForAMessage(messages);
    return messages.join('|');
}

TEST_F(HelpOnX, WithNoOpenerAMessageNamesThePage)
{
    QTemporaryDir emptyPath;
    qputenv("PATH", emptyPath.path().toUtf8());
    const QString message = MessageAfterF1();
    EXPECT_TRUE(message.contains(m_folder.filePath("help-en.html"))) << qPrintable(message);
}

// The desktop's opener is there, but nothing would show the page in a window: no browser at all,
// or only one that runs in a terminal, which the opener starts where no terminal is at hand.
TEST_F(HelpOnX, WithTheOpenerButNoGraphicalBrowserAMessageNamesThePage)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-open").isEmpty()) << "xdg-utils is not installed";
    FakeDesktop desktop;
    {
        SCOPED_TRACE("no browser");
        const QString message = MessageAfterF1();
        EXPECT_TRUE(message.contains(m_folder.filePath("help-en.html"))) << qPrintable(message);
    }
    {
        SCOPED_TRACE("a text browser, the desktop's choice for web pages");
        desktop.AddEntry("text-browser", desktop.AddProgram("text-browser"), true);
        desktop.SetDefaults({{"text/html", "text-browser"}});
        const QString message = MessageAfterF1();
        EXPECT_TRUE(message.contains(m_folder.filePath("help-en.html"))) << qPrintable(message);
    }
}

// With the desktop's opener there but only a text browser, which shows nothing without a
// terminal, every link of the program names where it leads in a box, as F1 names its page, and
// nothing is started.
TEST_F(HelpOnX, WithOnlyATextBrowserEveryLinkNamesWhereItLeads)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-open").isEmpty()) << "xdg-utils is not installed";
    FakeDesktop desktop;
    desktop.AddEntry("text-browser", desktop.AddProgram("text-browser"), true);
    desktop.SetDefaults({{"text/html", "text-browser"},
                         {"x-scheme-handler/http", "text-browser"},
                         {"x-scheme-handler/https", "text-browser"},
                         {"x-scheme-handler/mailto", "text-browser"}});
    desktop.AddProgram("lynx"); // the opener's own choice where the desktop names nothing

    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().show();
    program.Core().State.ProgettoCorrente.Generale(GenNote) = Variant::Text("see https://example.org/notes now");

    // A dialog the link lies in: the link is clicked once it shows, and the dialog closed after.
    const auto clickInDialog = [](std::function<void()> open, std::function<void(QWidget*)> click) {
        bool clicked = false;
        QTimer actor;
        actor.setInterval(20);
        QObject::connect(&actor, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || qobject_cast<QMessageBox*>(dialog))
                return;
            if (clicked)
                dialog->close();
            else
                click(dialog);
            clicked = true;
        });
        actor.start();
        open();
    };
    struct Case
    {
        const char* link;
        std::function<void()> click;
        QString named;
    };
    const Case cases[] = {
        {"F1", [&] { PressF1(program); }, PagePath("help-en.html")},
        {"the globe", [&] { QTest::mouseClick(program.Strip().imgWebLink(), Qt::LeftButton); },
         ProductInfo::PaginaWebEng()},
        {"the about window's mail link",
         [&] {
             clickInDialog([&] { program.Commands().mnuAiutoInformazioni_Click(); },
                           [&](QWidget*) { QTest::mouseClick(program.Splash().lblAutori, Qt::LeftButton); });
         },
         ProductInfo::ContactMail()},
        {"a link of the project's notes",
         [&] {
             clickInDialog([&] { program.ProjectCommands().PropertiesCommand(); },
                           [](QWidget* dialog) {
                               auto* properties = static_cast<frmProprietà*>(dialog);
                               QTextEdit* notes = properties->rtbNote;
                               QTextCursor cursor(notes->document());
                               cursor.setPosition(static_cast<int>(notes->toPlainText().indexOf("example")));
                               const QPoint at = notes->cursorRect(cursor).center();
                               // The pointer moves through the X server: until the dialog has seen
                               // it over the link, move it again, a pixel to and fro.
                               QElapsedTimer clock;
                               clock.start();
                               for (int step = 0;
                                    properties->RememberedLink().isEmpty() && clock.elapsed() < kPatienceMs; ++step) {
                                   QTest::mouseMove(notes->viewport(), at + QPoint(step % 2, 0));
                                   QTest::qWait(20);
                               }
                               QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, at);
                           });
         },
         QStringLiteral("https://example.org/notes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        MessageBoxReader reader;
        QStringList& messages = reader.messages;
        c.click();
        WaitForAMessage(messages);
        EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('|'));
        EXPECT_TRUE(messages.join('|').contains(c.named)) << qPrintable(messages.join('|'));
    }
    EXPECT_EQ(desktop.Opened(), QString()) << "nothing was started";
}

// The desktop takes its time to say which program it names for a type: its query answers only
// once the test lets it (a machine under load took seconds, and may take ten or more). A link's
// click returns to the event loop at once, with nothing opened and no box; the page, or the box
// that names it when only a text browser would show it, comes with the desktop's answer.
TEST_F(HelpOnX, ALinkReturnsAtOnceAndThePageOrItsBoxComesWithTheDesktopsSlowAnswer)
{
    const QString realQuery = QStandardPaths::findExecutable("xdg-mime");
    ASSERT_FALSE(realQuery.isEmpty() || QStandardPaths::findExecutable("xdg-open").isEmpty())
        << "xdg-utils is not installed";
    FakeDesktop desktop;
    const QString asked = m_home.filePath("asked");
    const QString answer = m_home.filePath("answer");
    // Every query waits for the test's word (two minutes at the most), then asks the real one.
    desktop.AddScript("xdg-mime",
                      QStringLiteral("#!/bin/sh\ntouch '%1'\ni=0\n"
                                     "while [ ! -e '%2' ] && [ $i -lt 2400 ]; do sleep 0.05; i=$((i+1)); done\n"
                                     "exec '%3' \"$@\"\n")
                          .arg(asked, answer, realQuery)
                          .toUtf8());
    desktop.AddEntry("browser", desktop.AddProgram("browser"), false);
    desktop.AddEntry("text-browser", desktop.AddProgram("text-browser"), true);

    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().show();
    MessageBoxReader reader;
    QStringList& messages = reader.messages;
    const auto waitFor = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < kPatienceMs)
            QTest::qWait(20);
        return done();
    };

    struct Case
    {
        const char* name;
        const char* entry; // the desktop's program for every type
        std::function<void()> click;
        QString page;
    };
    const Case cases[] = {
        {"F1, a browser", "browser", [&] { PressF1(program); }, PagePath("help-en.html")},
        {"the globe, a browser", "browser", [&] { QTest::mouseClick(program.Strip().imgWebLink(), Qt::LeftButton); },
         ProductInfo::PaginaWebEng()},
        {"F1, a text browser", "text-browser", [&] { PressF1(program); }, PagePath("help-en.html")},
        {"the globe, a text browser", "text-browser",
         [&] { QTest::mouseClick(program.Strip().imgWebLink(), Qt::LeftButton); }, ProductInfo::PaginaWebEng()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString entry = QString::fromLatin1(c.entry);
        desktop.SetDefaults(
            {{"text/html", entry}, {"x-scheme-handler/http", entry}, {"x-scheme-handler/https", entry}});
        QFile::remove(asked);
        QFile::remove(answer);
        messages.clear();
        const QString openedBefore = desktop.Opened();
        QElapsedTimer click;
        click.start();
        c.click();
        const qint64 clickMs = click.elapsed();
        // Back in the event loop, which turns while the desktop is being asked.
        EXPECT_TRUE(waitFor([&] { return QFile::exists(asked); })) << "the desktop was asked";
        EXPECT_EQ(messages, QStringList()) << "no box before the desktop's answer";
        EXPECT_EQ(desktop.Opened(), openedBefore) << "nothing opened before the desktop's answer";
        std::printf("%s: the click returned after %lld ms, the desktop's answer held back\n", c.name, clickMs);

        QFile(answer).open(QIODevice::WriteOnly);
        if (entry == QLatin1String("browser")) {
            EXPECT_TRUE(waitFor([&] { return desktop.Opened() != openedBefore; }));
            const QString opened = desktop.Opened().mid(openedBefore.size()).trimmed();
            const QUrl url = QUrl::fromUserInput(opened);
            EXPECT_EQ(url.isLocalFile() ? url.toLocalFile() : opened, c.page);
            EXPECT_EQ(messages, QStringList());
        } else {
            EXPECT_TRUE(waitFor([&] { return !messages.isEmpty(); }));
            EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('|'));
            EXPECT_TRUE(messages.join('|').contains(c.page)) << qPrintable(messages.join('|'));
            EXPECT_EQ(desktop.Opened(), openedBefore) << "nothing was started";
        }
    }
}

} // namespace
