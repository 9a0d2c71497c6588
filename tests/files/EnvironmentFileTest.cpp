#include "base/WrittenForm.h"
#include "engine/AppState.h"
#include "files/EnvironmentFile.h"
#include "support/FileBytes.h"
#include "support/LocaleScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Files a user or an editor damaged. Each keeps every value that could be read, takes the
// defaults elsewhere, is forced as usual, written whole again, and keeps a change made in the run.
TEST_F(SettingsFile, DamagedFileIsKeptAsideAndEveryReadableValueSurvives)
{
    const auto given = [](std::initializer_list<std::pair<int, const char*>> more) {
        QList<std::pair<int, const char*>> lines = {{0, "#TRUE#"}, {14, "\"english.lng\""}, {36, "45"}};
        lines.append(more);
        return lines;
    };
    const auto file = [](const QList<std::pair<int, const char*>>& lines, int count = 51) {
        QList<QByteArray> all(count);
        for (const auto& [slot, text] : lines)
            if (slot < count)
                all[slot] = text;
        return all.join("\r\n") + "\r\n";
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool damaged;
        bool firstSlotsRead; // slots 0, 14 and 36 come from the file
        Variant roomAbsorption;
    };
    const Variant unreadable = Variant::Double(0.7); // the default
    const Variant emptyLine;
    const Case cases[] = {
        {"comma decimal", file(given({{34, "0,45"}, {35, "0.25"}})), true, true, unreadable},
        {"empty file", QByteArray(), true, false, unreadable},
        {"byte-order mark", "\xEF\xBB\xBF" + file(given({{35, "0.25"}})), true, true, emptyLine},
        {"trimmed tail", file(given({{35, "0.25"}}), 37), false, true, emptyLine},
        {"bare word", file(given({{12, "nonsense"}, {35, "0.25"}})), true, true, emptyLine},
        {"unclosed quote", file(given({{35, "0.25"}, {40, "\"open"}})), true, true, emptyLine},
        {"items beyond the last line", file(given({{35, "0.25"}})) + "7\r\n", true, true, emptyLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path() + ".damaged");
        ASSERT_TRUE(WriteFileBytes(Path(), c.bytes));
        AppState state;
        EnvironmentFile env(state, Path());
        EXPECT_EQ(env.CaricaEnvironment(), !c.damaged);
        EXPECT_EQ(env.Damaged(), c.damaged);
        EXPECT_EQ(QFile::exists(Path() + ".damaged"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(ReadFileBytes(Path() + ".damaged"), c.bytes);
        }
        EXPECT_EQ(state.Environment(EnvAggiornamento), Variant::Boolean(true));
        EXPECT_EQ(state.Environment(EnvAggiornamentoAutomatico), Variant::Boolean(false));
        const bool bom = std::string(c.name) == "byte-order mark";
        EXPECT_EQ(state.Environment(0), c.firstSlotsRead && !bom ? Variant::Boolean(true) : Variant());
        EXPECT_EQ(state.Environment(EnvLingua), Variant::Text(c.firstSlotsRead ? "english.lng" : ""));
        EXPECT_EQ(state.Environment(EnvAngoloFuoriAsse), Variant::Integer16(c.firstSlotsRead ? 45 : 30));
        EXPECT_EQ(state.Environment(EnvAssorbimentoAmbiente), c.roomAbsorption);
        EXPECT_EQ(state.Environment(EnvAssorbimentoPavimento), Variant::Double(c.firstSlotsRead ? 0.25 : 0.3));

        // A change in the run reaches the next start, in a whole file.
        state.Environment(EnvVolumeAmbiente) = Variant::Integer16(80);
        ASSERT_TRUE(env.SalvaEnvironment());
        EXPECT_EQ(ReadFileBytes(Path()).count("\r\n"), 51);
        AppState next;
        EnvironmentFile again(next, Path());
        EXPECT_TRUE(again.CaricaEnvironment());
        EXPECT_EQ(next.Environment(EnvVolumeAmbiente), Variant::Integer16(80));
        EXPECT_EQ(next.Environment(EnvAssorbimentoPavimento), state.Environment(EnvAssorbimentoPavimento));
    }
}

TEST_F(SettingsFile, NewerDamageReplacesTheOlderCopy)
{
    ASSERT_TRUE(WriteFileBytes(Path() + ".damaged", "old"));
    ASSERT_TRUE(WriteFileBytes(Path(), "word\r\n"));
    EnvironmentFile env(m_state, Path());
    EXPECT_FALSE(env.CaricaEnvironment());
    EXPECT_EQ(ReadFileBytes(Path() + ".damaged"), QByteArray("word\r\n"));
}

// A damaged or unreadable file is written over only once what it held is safe beside it: copied
// when it can be read, moved aside when it cannot. Where neither can be done (a folder holds the
// copy's name) the file stays as it was and the save says so.
TEST_F(SettingsFile, DamagedFileIsReplacedOnlyOnceItIsKeptAside)
{
    struct Case
    {
        const char* name;
        bool copyBlocked; // a folder stands where the copy goes
        bool unreadable;  // no read permission (not for the superuser, who reads anything)
    };
    const Case cases[] = {
        {"damaged, copy possible", false, false},
        {"damaged, copy impossible", true, false},
        {"unreadable, move possible", false, true},
        {"unreadable, move impossible", true, true},
    };
    for (const Case& c : cases) {
        if (c.unreadable && geteuid() == 0)
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Tarvo.env");
        const QByteArray damaged = SettingsLines({{EnvAssorbimentoAmbiente, "0,45"}});
        ASSERT_TRUE(WriteFileBytes(path, damaged));
        if (c.copyBlocked) {
            ASSERT_TRUE(QDir().mkpath(path + ".damaged"));
        }
        if (c.unreadable) {
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }
        AppState state;
        EnvironmentFile env(state, path);
        EXPECT_FALSE(env.CaricaEnvironment());
        EXPECT_TRUE(env.Damaged());
        EXPECT_EQ(env.DamagedCopyKept(), !c.copyBlocked && !c.unreadable);
        EXPECT_EQ(env.SalvaEnvironment(), !c.copyBlocked);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(path + ".damaged", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(ReadFileBytes(path) == damaged, c.copyBlocked);
        if (!c.copyBlocked) {
            EXPECT_EQ(ReadFileBytes(path + ".damaged"), damaged);
        }
    }
}

// A file that ends inside its last line was cut there: that line's setting is lost, told of, and
// kept in the copy; the lines before keep theirs.
TEST_F(SettingsFile, ACutLastLineCostsItsOwnSettingOnly)
{
    const QByteArray whole = SettingsLines({{EnvAssorbimentoPavimento, "0.25"}, {EnvAngoloFuoriAsse, "45"}}, 37);
    ASSERT_TRUE(WriteFileBytes(Path(), whole.chopped(3)));
    EnvironmentFile env(m_state, Path());
    EXPECT_FALSE(env.CaricaEnvironment());
    EXPECT_EQ(m_state.Environment(EnvAssorbimentoPavimento), Variant::Double(0.25));
    EXPECT_EQ(m_state.Environment(EnvAngoloFuoriAsse), EnvironmentDefaults()(EnvAngoloFuoriAsse));
    EXPECT_EQ(ReadFileBytes(env.DamagedCopyPath()), whole.chopped(3));
}

// NAN, INF or -INF in a slot the program reads, or a number beyond the singles in one it reads as
// a single: the slot takes its default, the user is told as of any damaged line, and the file is
// written back whole with it. The slots nothing reads carry what they held, in the same form.
TEST_F(SettingsFile, ANonFiniteBeyondSingleOrTextUsedSlotTakesItsDefaultIsToldAndUnusedSlotsAreCarried)
{
    const std::initializer_list<std::pair<int, const char*>> unused = {
        {6, "NAN"}, {23, "INF"}, {40, "-INF"}, {41, "1E+308"}};
    const int onOffAndTexts[] = {EnvCaricaFile,    EnvCaricaUltimo,
                                 EnvWizardAvvio,   EnvCloud,
                                 EnvAggiornamento, EnvAggiornamentoAutomatico,
                                 EnvAutore,        EnvLingua,
                                 EnvSaveConfirm,   EnvMostraSuggerimenti,
                                 EnvLayout};
    const int singles[] = {EnvDistanzaAscolto, 32, EnvVolumeAmbiente, EnvAssorbimentoAmbiente, EnvAssorbimentoPavimento,
                           EnvAngoloFuoriAsse};
    std::vector<std::pair<int, const char*>> cases;
    for (const char* text : {"NAN", "INF", "-INF"}) {
        for (int slot : onOffAndTexts)
            cases.emplace_back(slot, text);
        for (int slot : singles)
            cases.emplace_back(slot, text);
    }
    for (int slot : singles)
        cases.emplace_back(slot, "1E+308");
    // A text or a date where a number is read.
    for (const char* text : {"\"abc\"", "\"45\"", "#2024-01-01#"}) {
        for (int slot : singles)
            cases.emplace_back(slot, text);
        cases.emplace_back(EnvLayout, text);
    }

    const VariantArray defaults = EnvironmentDefaults();
    for (const auto& [slot, text] : cases) {
        SCOPED_TRACE(std::to_string(slot) + " " + text);
        QList<QByteArray> lines(51);
        for (const auto& [carried, carriedText] : unused)
            lines[carried] = carriedText;
        lines[slot] = text;
        ASSERT_TRUE(WriteFileBytes(Path(), lines.join("\r\n") + "\r\n"));
        AppState state;
        EnvironmentFile env(state, Path());
        EXPECT_FALSE(env.CaricaEnvironment());
        EXPECT_TRUE(env.Damaged());
        EXPECT_EQ(state.Environment(slot), defaults(slot));

        ASSERT_TRUE(env.SalvaEnvironment());
        lines[slot] = WrittenValue(defaults(slot)).toLatin1();
        lines[EnvAggiornamento] = "#TRUE#";
        lines[EnvAggiornamentoAutomatico] = "#FALSE#";
        EXPECT_EQ(ReadFileBytes(Path()), lines.join("\r\n") + "\r\n");
    }
}

// Numbers go out with "." and come back unchanged whatever the user's locale.
TEST_F(SettingsFile, CommaDecimalLocaleStillWritesAndReadsPoint)
{
    const LocaleScope german(LocaleScope::German());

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
}

} // namespace
