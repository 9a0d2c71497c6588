/*
 * Tests the update check from reading the version file to launching the downloaded installer. The
 * fixture serves an update folder from a local web server and surrounds AutoUpdate with fakes that
 * record messages, launches and progress. A test publishes files, adjusts the fakes, calls Run and
 * then reads the records. Records build up over several runs in one test, so loops clear the
 * messages or give the server a fresh start where they count.
 */
#include "LocalServers.h"
#include "OnlineFakes.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/FileFakes.h"
#include "online/AutoUpdate.h"
#include "support/Patience.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AutoUpdate, ReadsTheVersionFileAndComparesWithTheProgramsVersion)
{
    const ProgramVersion current{5, 1, 4};
    struct Case
    {
        QByteArray file;
        bool newer;
    };
    // Fields may be separated by commas or by line ends, with the name quoted or bare. The last
    // rows show that the leading number decides: 4.9.9 is older than 5.1.4 although its other
    // parts are larger, and an equal version is not newer.
    const Case cases[] = {
        {"5,1,5,\"setup.sh\"", true},  {"5\r\n2\r\n0\r\nsetup.sh\r\n", true}, {"6,0,0,\"setup.sh\"", true},
        {"5,1,4,\"setup.sh\"", false}, {"5,0,9,\"setup.sh\"", false},         {"4,9,9,\"setup.sh\"", false},
    };
    for (const Case& c : cases) {
        const auto published = ReadVersionFile(c.file);
        ASSERT_TRUE(published) << c.file.constData();
        EXPECT_EQ(published->Installer, "setup.sh") << c.file.constData();
        EXPECT_EQ(published->Version > current, c.newer) << c.file.constData();
    }
    // Too few fields, words in place of numbers, 70000 as a part and a quote left open must each
    // make the whole file unreadable, as must the spellings of NaN and infinity, which some number
    // parsers accept.
    for (const QByteArray unreadable : {"", "5,1", "five,1,5,\"x\"", "5,1,70000,\"x\"", "5,1,5,\"x",
                                        "NAN,0,0,\"tarvo-setup.sh\"", "5,INF,0,\"x\"", "5,1,-NAN,\"x\""})
        EXPECT_FALSE(ReadVersionFile(unreadable)) << unreadable.constData();
}

enum class Signature { None, Good, Damaged, Foreign };

// The update folder on a local https server, the program at version 5.1.4 and fakes around it.
class UpdateCheck : public testing::Test
{
protected:
    // Check switched on and the question answered Yes, so an update goes ahead unless a test
    // changes something.
    UpdateCheck()
    {
        state.Environment(EnvAggiornamento) = Variant::Boolean(true);
        messages.answer = MessageBoxService::Answer::Yes;
    }

    // Puts the version file in the folder and, for a plain file name, the installer with the
    // signature asked for. With None no .sig file is written, but one left by an earlier call for
    // the same name would stay. A failed ASSERT here leaves only this helper; the calling test
    // runs on.
    void Publish(const QByteArray& versionFile, const QString& installer = "setup.sh",
                 Signature signature = Signature::Good)
    {
        server->Put("update/lastversion.txt", versionFile);
        if (installer.isEmpty() || installer.contains('/'))
            return;
        server->Put("update/" + installer, "#!/bin/sh\necho installing\n");
        // Signing works on the file in the server's folder, so the installer must have been put
        // there first.
        const QString path = server->Root() + "/update/" + installer;
        const TestKeys& keys = TestKeys::Get();
        if (signature == Signature::Good)
            ASSERT_TRUE(TestKeys::Sign(path, keys.SigningKey()));
        else if (signature == Signature::Foreign)
            ASSERT_TRUE(TestKeys::Sign(path, keys.ForeignSigningKey()));
        else if (signature == Signature::Damaged)
            server->Put("update/" + installer + ".sig", QByteArray(64, '\x5a'));
    }

    // Builds a new AutoUpdate for each call from the fixture's current cap and fakes, with the
    // program at 5.1.4, so changes made between two runs take effect. The callback counts how
    // often the program is told to end.
    void Run(ProgramLauncher& launcher)
    {
        OnlineSettings settings = TestOnlineSettings(temporary.path());
        settings.installerCap = installerCap;
        AutoUpdate update({state, texts, messages, splash, launcher, progress, [this] { ++ended; }}, {5, 1, 4},
                          TestKeys::Get().SigningPublicKey(), settings);
        update.Update(server->Address("update"), "Install?");
    }
    void Run() { Run(launcher); }

    // The files requested beside the version file.
    QStringList InstallerRequests() const
    {
        QStringList requests;
        // Leaves out version file requests and cuts the query off the others, so
        // "/update/setup.sh?x=1" is listed as "/update/setup.sh". A request without a query stays
        // whole.
        for (const QString& r : server->Requests())
            if (!r.startsWith("/update/lastversion.txt?fakeParam="))
                requests.append(r.left(r.indexOf('?')));
        return requests;
    }

    // Held by pointer so that a test can swap in a new server with an empty folder and log.
    std::unique_ptr<WebServer> server = std::make_unique<WebServer>();
    QTemporaryDir temporary;
    AppState state;
    FakeLanguageTexts texts;
    FakeMessageBoxes messages;
    HiddenSplash splash;
    RecordingLauncher launcher;
    FakeProgress progress;
    int ended = 0;
    qint64 installerCap = OnlineSettings{}.installerCap;
};

TEST_F(UpdateCheck, StartsOnlyAnInstallerWhoseSignatureChecksOut)
{
    Publish("5,1,5,\"setup.sh\"");
    Run();

    EXPECT_EQ(messages.messages, QStringList{"Install?"});
    ASSERT_EQ(launcher.started.size(), 1);
    // The bytes handed over must be those published, under a name in the temporary folder and with
    // the execute permission set.
    EXPECT_EQ(launcher.bytes, "#!/bin/sh\necho installing\n");
    EXPECT_TRUE(launcher.executable);
    EXPECT_TRUE(launcher.started[0].startsWith(temporary.path() + "/tarvo-"));
    // The program is told to end exactly once, and only in runs where the installer was started;
    // the refusal tests expect 0.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(progress.labels, QStringList{"setup.sh"});
    EXPECT_EQ(progress.ended, 1);
}

TEST_F(UpdateCheck, AnInstallerWithoutAGoodSignatureIsNotStarted)
{
    for (const Signature signature : {Signature::None, Signature::Damaged, Signature::Foreign}) {
        // One server lasts through the loop, so each round uses a name of its own: setup-0.sh,
        // setup-2.sh and setup-3.sh. Otherwise the signature file of one round could serve the
        // next.
        const QString name = QString("setup-%1.sh").arg(int(signature));
        Publish("5,2,0,\"" + name.toLatin1() + "\"", name, signature);
        messages.messages.clear();
        Run();

        // The second message sets a bad signature apart from a cancelled or oversized download,
        // after which only the question has been shown.
        EXPECT_EQ(messages.messages, (QStringList{"Install?", "LS316"})) << int(signature);
        EXPECT_TRUE(launcher.started.isEmpty()) << int(signature);
        EXPECT_EQ(ended, 0) << int(signature);
        // The refused download must be gone from disk as well, not merely left unstarted.
        EXPECT_TRUE(FolderEntries(temporary.path()).isEmpty()) << int(signature);
    }
}

TEST_F(UpdateCheck, AnInstallerOverTheCapIsRefused)
{
    EXPECT_EQ(OnlineSettings{}.installerCap, 256 * 1024 * 1024);
    EXPECT_GT(OnlineSettings{}.Installer().totalTimeoutMs, 0);
    Publish("5,1,5,\"setup.sh\"");
    installerCap = 16; // the published installer has 26 bytes
    Run();

    EXPECT_EQ(messages.messages, QStringList{"Install?"});
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(FolderEntries(temporary.path()).isEmpty());

    // The cap is inclusive: the script's two lines have 10 and 16 bytes, and exactly 26 must pass.
    // The count of 1 below also shows that the first run launched nothing.
    installerCap = 26;
    Run();
    EXPECT_EQ(launcher.started.size(), 1);
}

TEST_F(UpdateCheck, CancellingTheDownloadStartsNothing)
{
    Publish("5,1,5,\"setup.sh\"");
    // The fake progress reports a cancel, which must end the download without a launch, a further
    // message or a file left behind.
    progress.cancel = true;
    Run();

    EXPECT_EQ(messages.messages, QStringList{"Install?"});
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(FolderEntries(temporary.path()).isEmpty());
}

TEST_F(UpdateCheck, EndsQuietlyWithoutTouchingMoreThanItMust)
{
    struct Case
    {
        const char* name;
        QByteArray versionFile;
        bool checkOn;
        MessageBoxService::Answer answer;
        QStringList asked;
        int versionRequests;
    };
    // The rows with a folder or no name in the version file still expect the question, so the name
    // is judged only after the user agrees. The expected request count is 0 only where the check
    // is switched off.
    const Case cases[] = {
        {"check switched off", "6,0,0,\"setup.sh\"", false, MessageBoxService::Answer::Yes, {}, 0},
        {"same version", "5,1,4,\"setup.sh\"", true, MessageBoxService::Answer::Yes, {}, 1},
        {"answered No", "6,0,0,\"setup.sh\"", true, MessageBoxService::Answer::No, {"Install?"}, 1},
        {"unreadable version file", "6,x,0,\"setup.sh\"", true, MessageBoxService::Answer::Yes, {}, 1},
        {"a name with a folder above", "6,0,0,\"../x\"", true, MessageBoxService::Answer::Yes, {"Install?"}, 1},
        {"a name with a folder", "6,0,0,\"a/b\"", true, MessageBoxService::Answer::Yes, {"Install?"}, 1},
        {"no name", "6,0,0,\"\"", true, MessageBoxService::Answer::Yes, {"Install?"}, 1},
    };
    for (const Case& c : cases) {
        server = std::make_unique<WebServer>(); // a request log of its own
        // A well-signed setup.sh is published in every row, so a launch that doesn't happen is due
        // to the row's own condition and not to a missing or unsigned file.
        Publish(c.versionFile);
        state.Environment(EnvAggiornamento) = Variant::Boolean(c.checkOn);
        messages.answer = c.answer;
        messages.messages.clear();
        Run();

        EXPECT_EQ(messages.messages, c.asked) << c.name;
        // Counts all requests, so an extra one of any kind fails the row.
        EXPECT_EQ(server->Requests().size(), c.versionRequests) << c.name;
        EXPECT_TRUE(InstallerRequests().isEmpty()) << c.name;
        EXPECT_TRUE(launcher.started.isEmpty()) << c.name;
        EXPECT_TRUE(FolderEntries(temporary.path()).isEmpty()) << c.name;
    }
}

TEST_F(UpdateCheck, TheRealLauncherRunsTheSignedInstaller)
{
    QTemporaryDir markers;
    const QString marker = markers.filePath("installed");
    server->Put("update/lastversion.txt", "5,1,5,\"setup.sh\"");
    // The script is put by hand instead of through Publish because its text must contain the
    // marker's path. The marker sits in a folder apart from the download, and its appearance
    // proves that the installer really ran.
    server->Put("update/setup.sh", "#!/bin/sh\necho done > '" + marker.toUtf8() + "'\n");
    ASSERT_TRUE(TestKeys::Sign(server->Root() + "/update/setup.sh", TestKeys::Get().SigningKey()));
    DetachedProcessLauncher real;
    Run(real);

    EXPECT_EQ(ended, 1);
    QElapsedTimer waited;
    waited.start();
    // The installer runs detached and nothing reports its end, so the test polls every 20 ms until
    // the marker appears or patience runs out.
    while (!QFile::exists(marker) && waited.elapsed() < kPatienceMs)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
}

} // namespace
