#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// 51 lines, slot k on line k+1, with some lines given.
QByteArray SettingsLines(std::initializer_list<std::pair<int, const char*>> given, int lines = 51)
{
    QList<QByteArray> all(lines);
    for (const auto& [slot, text] : given)
        all[slot] = text;
    return all.join("\r\n") + "\r\n";
}

class SettingsFile : public testing::Test
{
protected:
    QString Path() const { return m_dir.filePath("Tarvo.env"); }
    QTemporaryDir m_dir;
    AppState m_state;
};

TEST_F(SettingsFile, DefaultsAreWrittenAsTheGoldenFileAndReadBackUnchanged)
{
    EnvironmentFile env(m_state, Path());
    ASSERT_TRUE(env.CaricaEnvironment());
    ASSERT_TRUE(env.SalvaEnvironment());
    const QByteArray golden = ReadFileBytes(TARVO_SOURCE_DIR "/tests/fixtures/startup/defaults.env");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadFileBytes(Path()), golden);
    EXPECT_EQ(m_state.RoutineCorrente, QString("SalvaEnvironment"));
    EXPECT_EQ(m_state.FileCorrente, Path());

    AppState again;
    EnvironmentFile reread(again, Path());
    ASSERT_TRUE(reread.CaricaEnvironment());
    for (int k = 0; k <= 50; ++k) {
        EXPECT_EQ(again.Environment(k).IsEmpty(), m_state.Environment(k).IsEmpty()) << k;
        EXPECT_DOUBLE_EQ(again.Environment(k).ToDouble(), m_state.Environment(k).ToDouble()) << k;
    }
    EXPECT_EQ(again.Environment(EnvLingua), Variant::Text(""));
    ASSERT_TRUE(reread.SalvaEnvironment());
    EXPECT_EQ(ReadFileBytes(Path()), golden);
}

TEST_F(SettingsFile, LoadForcesTheUpdateCheckOnAndAutomaticInstallOffAndKeepsUnusedSlots)
{
    ASSERT_TRUE(WriteFileBytes(
        Path(),
        SettingsLines({{5, "#FALSE#"}, {9, "#TRUE#"}, {14, "\"english.lng\""}, {40, "12.5"}, {41, "\"a, b\""}})));
    EnvironmentFile env(m_state, Path());
    ASSERT_TRUE(env.CaricaEnvironment());
    EXPECT_EQ(m_state.Environment(EnvAggiornamento), Variant::Boolean(true));
    EXPECT_EQ(m_state.Environment(EnvAggiornamentoAutomatico), Variant::Boolean(false));
    EXPECT_EQ(m_state.Environment(EnvLingua), Variant::Text("english.lng"));
    EXPECT_EQ(m_state.Environment(40), Variant::Double(12.5));
    EXPECT_EQ(m_state.Environment(41), Variant::Text("a, b"));
    EXPECT_TRUE(m_state.Environment(EnvCaricaUltimo).IsEmpty());
    EXPECT_EQ(m_state.RoutineCorrente, QString("CaricaEnvironment"));
}

TEST_F(SettingsFile, ShortOrMalformedFileKeepsWhatWasReadUnforcedAndIsNeverWrittenOver)
{
    for (const QByteArray& bad : {SettingsLines({{5, "#FALSE#"}, {9, "#TRUE#"}, {2, "#TRUE#"}}, 10),
                                  SettingsLines({{5, "#FALSE#"}, {9, "#TRUE#"}, {2, "#TRUE#"}, {12, "nonsense"}})}) {
        AppState state;
        ASSERT_TRUE(WriteFileBytes(Path(), bad));
        EnvironmentFile env(state, Path());
        EXPECT_FALSE(env.CaricaEnvironment());
        EXPECT_EQ(state.Environment(EnvCaricaUltimo), Variant::Boolean(true));
        EXPECT_EQ(state.Environment(EnvAggiornamento), Variant::Boolean(false));
        EXPECT_EQ(state.Environment(EnvAggiornamentoAutomatico), Variant::Boolean(true));
        EXPECT_TRUE(state.Environment(10).IsEmpty());
        EXPECT_TRUE(state.Environment(EnvVolumeAmbiente).IsEmpty());
        EXPECT_FALSE(env.SalvaEnvironment());
        EXPECT_EQ(ReadFileBytes(Path()), bad);
    }
}

// Numbers go out with "." and come back unchanged whatever the user's locale.
TEST_F(SettingsFile, CommaDecimalLocaleStillWritesAndReadsPoint)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where the system has it

    m_state.Environment = EnvironmentDefaults();
    m_state.Environment(EnvVolumeAmbiente) = Variant::Single(62.5f);
    m_state.Environment(EnvAssorbimentoAmbiente) = Variant::Double(0.45);
    EnvironmentFile env(m_state, Path());
    env.ArrayFilled();
    ASSERT_TRUE(env.SalvaEnvironment());
    const QList<QByteArray> lines = ReadFileBytes(Path()).split('\n');
    EXPECT_EQ(lines[EnvVolumeAmbiente], QByteArray("62.5\r"));
    EXPECT_EQ(lines[EnvAssorbimentoAmbiente], QByteArray("0.45\r"));
    EXPECT_EQ(lines[EnvAssorbimentoPavimento], QByteArray("0.3\r"));

    AppState reread;
    EnvironmentFile load(reread, Path());
    EXPECT_TRUE(load.CaricaEnvironment());
    EXPECT_DOUBLE_EQ(reread.Environment(EnvVolumeAmbiente).ToDouble(), 62.5);
    EXPECT_DOUBLE_EQ(reread.Environment(EnvAssorbimentoAmbiente).ToDouble(), 0.45);

    std::setlocale(LC_NUMERIC, previousC.c_str());
    QLocale::setDefault(previous);
}

} // namespace
