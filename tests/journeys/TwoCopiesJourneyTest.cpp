#include "engine/EnvironmentIndex.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/frmPreferenze.h"
#include "support/FileBytes.h"
#include "support/WindowPeer.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QList<QByteArray> LinesOf(const QString& path) { return ReadFileBytes(path).split('\n'); }

// The line of a settings file, counted from 1, without its line end.
QByteArray Line(const QString& path, int number) { return LinesOf(path).value(number - 1).trimmed(); }

} // namespace

// The same user starts the program twice; each copy changes a preference in Preferences and a
// graph setting, and quits. Neither exit undoes what the other changed, whichever quits last.
TEST_F(Journey, TwoCopiesOfTheProgramKeepEachOthersChangedSettings)
{
    Program& first = StartProgram();
    auto second = std::make_unique<Program>(m_setup, m_window);
    second->Start();
    second->MainWindow().show();
    Settle();
    const QString settingsFolder = first.Core().Folders.SettingsFolder();
    const QString env = QDir(settingsFolder).filePath(QStringLiteral("Tarvo.env"));
    const QString responseGraph = QDir(settingsFolder).filePath(QStringLiteral("grafon0.prs"));

    // The second copy: Preferences, the off-axis angle 45, Enter; the response graph's title red.
    m_answers.On(QStringLiteral("frmPreferenze"), [](QWidget& dialog) {
        auto& preferences = static_cast<frmPreferenze&>(dialog);
        TypeWhole(ControlsOf(preferences).txtAngoloFuoriAsse, QStringLiteral("45"));
        PressKey(ControlsOf(preferences).txtAngoloFuoriAsse, Qt::Key_Return);
    });
    second->PreferencesCommand();
    Settle();
    ASSERT_EQ(second->Core().State.Environment(EnvAngoloFuoriAsse).ToDouble(), 45);
    second->Core().Engine().Graphs.Response.SetTitleColor(255);
    second->MainWindow().close();
    Settle();
    second.reset();
    Settle();
    EXPECT_EQ(Line(env, 37), "45");
    EXPECT_EQ(Line(responseGraph, 9), "255");

    // The first copy, still running with the old values: the room volume 60 in Preferences, then
    // it quits last.
    m_answers.On(QStringLiteral("frmPreferenze"), [](QWidget& dialog) {
        auto& preferences = static_cast<frmPreferenze&>(dialog);
        TypeWhole(ControlsOf(preferences).txtVolumeAmbiente, QStringLiteral("60"));
        PressKey(ControlsOf(preferences).txtVolumeAmbiente, Qt::Key_Return);
    });
    first.PreferencesCommand();
    Settle();
    ASSERT_EQ(first.Core().State.Environment(EnvAngoloFuoriAsse).ToDouble(), 30) << "the first copy's own value";
    ExitProgram();
    EXPECT_EQ(Line(env, 37), "45") << "the second copy's off-axis angle is kept";
    EXPECT_EQ(Line(env, 34), "60") << "the first copy's room volume is saved";
    EXPECT_EQ(Line(responseGraph, 9), "255") << "the second copy's title colour is kept";

    // The next start has both.
    Program& next = StartProgram();
    EXPECT_EQ(next.Core().State.Environment(EnvAngoloFuoriAsse).ToDouble(), 45);
    EXPECT_EQ(next.Core().State.Environment(EnvVolumeAmbiente).ToDouble(), 60);
    EXPECT_EQ(next.Core().Engine().Graphs.Response.TitleColor(), 255);
    EXPECT_EQ(m_boxesShown, 0) << "nothing was wrong to tell";
}
