#include "LocalServers.h"
#include "OnlineFakes.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/FileFakes.h"
#include "files/UserFolders.h"
#include "online/AutoUpdate.h"
#include "online/ErrorReportUpload.h"
#include "online/NewsPage.h"
#include "platform/DocumentOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class NoOpener : public DocumentOpener
{
public:
    void Open(const QString&, Answer) override {}
};

// A server that accepts and never answers must neither hold the service past its time limit nor
// stop the event loop meanwhile. The bounds leave room for a busy machine and still tell the
// faults apart: a service that kept the program's own limits would take longer than `limitMs`, and
// a blocked event loop would let the timer fire once at most.
TEST(SilentServer, NeverFreezesTheWindows)
{
    SilentServer server;
    QTemporaryDir temporary;
    const OnlineSettings settings = GivingUpOnlineSettings(temporary.path());
    const qint64 limitMs = OnlineSettings{}.smallFileTimeoutMs - 1000;
    AppState state;
    state.Environment(EnvAggiornamento) = Variant::Boolean(true);
    FakeLanguageTexts texts;
    FakeMessageBoxes messages;
    HiddenSplash splash;
    RecordingLauncher launcher;
    FakeProgress progress;
    FakePointer pointer;
    NoOpener opener;
    TabellaPercorsi installed;
    AutoUpdate update({state, texts, messages, splash, launcher, progress, [] {}}, {5, 1, 4}, QByteArray(), settings);
    NewsPage news(
        state, [] { return QStringLiteral("english.lng"); }, installed, opener, "https://" + server.Address() + "/news",
        settings);
    ErrorReportUpload reports({pointer,
                               progress,
                               [&] {
                                   return UploadSettings{server.Address(), "u", "p", ""};
                               },
                               {}},
                              "Tarvo", 5, settings);

    const std::pair<const char*, std::function<void()>> services[] = {
        {"Update", [&] { update.Update("https://" + server.Address() + "/update", "Install?"); }},
        {"ShowNews",
         [&] {
             news.ShowNews();
             while (news.Busy())
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
         }},
        {"InviaSegnalazione", [&] { reports.InviaSegnalazione(11, "x", "Tarvo", "CalcolaCurve", ""); }},
    };
    for (const auto& [name, run] : services) {
        int ticks = 0;
        QTimer timer;
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        QElapsedTimer elapsed;
        elapsed.start();
        run();
        const qint64 took = elapsed.elapsed();

        EXPECT_LT(took, limitMs) << name;
        EXPECT_GE(took, settings.connectTimeoutMs) << name << ": it did wait for the server";
        EXPECT_GE(ticks, took / 50 / 5) << name << ": the timer kept firing";
        EXPECT_TRUE(messages.messages.isEmpty()) << name;
    }
    EXPECT_TRUE(FolderEntries(temporary.path()).isEmpty());
}

} // namespace
