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

#include <functional>
#include <utility>
#include <vector>

namespace {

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

// The text of the message box F1 brings up, closed at once; empty when none came up.
QString HelpOnX::MessageAfterF1()
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().show();
    QString message;
    QTimer boxReader;
    boxReader.setInterval(20);
    QObject::connect(&boxReader, &QTimer::timeout, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->close();
        }
    });
    boxReader.start();
    PressF1(program);
    return message;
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
        QStringList messages;
        QTimer boxReader;
        boxReader.setInterval(20);
        QObject::connect(&boxReader, &QTimer::timeout, [&messages] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->close();
            }
        });
        boxReader.start();
        c.click();
        EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('|'));
        EXPECT_TRUE(messages.join('|').contains(c.named)) << qPrintable(messages.join('|'));
    }
    EXPECT_EQ(desktop.Opened(), QString()) << "nothing was started";
}

} // namespace
