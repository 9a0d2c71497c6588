#include "engine/CurvaGrafico.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "files/TarvoProjectFile.h"
#include "journeys/DamagedFileJourney.h"
#include "shell/MenuStripPanel.h"
#include "support/FileBytes.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

namespace {

// A line of a written file, counted from 1 as an editor shows it.
QByteArray WithLine(QByteArray bytes, int line, const QByteArray& text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// The notes of the project below span three lines, so every later item stands two lines below
// its place in the file's layout.
constexpr int kNoteLines = 2;
constexpr int kDriverTypeLine = 414 + 5 + kNoteLines;              // driver 0, parameter 0
constexpr int kFilterKindLine = 105 + 2 + kNoteLines;              // way 0, parameter 0
constexpr int kWooferCurveLine = 414 + 2 * 2071 + 67 + kNoteLines; // driver 2, level at 2 Hz
constexpr int kLayoutLine = EnvLayout + 1;

const QByteArray kImpossibleKinds[] = {"1E+30", "INF", "NAN", "-2147483649", "2147483600"};
// Values no computation can take where a number is read.
const QByteArray kImpossibleValues[] = {"1E+39", "-INF", "NAN"};

struct DamagedProject
{
    std::string name;
    int line;
    QByteArray text;
    bool qmt = false;
};

std::vector<DamagedProject> DamagedProjects()
{
    std::vector<DamagedProject> cases;
    for (const QByteArray& value : kImpossibleKinds) {
        cases.push_back({"driver type " + value.toStdString(), kDriverTypeLine, value});
        cases.push_back({"filter kind " + value.toStdString(), kFilterKindLine, value});
    }
    // A decimal comma: two items on a line of one value, which would shift every later value.
    cases.push_back({"woofer curve value 1,5", kWooferCurveLine, "1,5"});
    const std::pair<const char*, int> values[] = {
        {"tweeter height", 54 + SisAltezzaTweeter + kNoteLines},
        {"vertical angle", 54 + SisAngoloVerticale + kNoteLines},
        {"horizontal angle", 54 + SisAngoloOrizzontale + kNoteLines},
        {"listening distance", 414 + 56 + GeoDistanza + kNoteLines},
        {"midrange depth offset", 414 + 2071 + 56 + GeoOffsetProfondita + kNoteLines},
        {"woofer Re", 414 + 2 * 2071 + 5 + ParRe + kNoteLines},
        {"tweeter Fs", 414 + 5 + ParFs + kNoteLines},
        {"woofer first cell", 105 + 2 * 103 + 53 + 3 + kNoteLines},
        {"midrange impedance point", 414 + 2071 + 67 + 4 * 200 + 2 + kNoteLines},
    };
    for (const auto& [name, line] : values)
        for (const QByteArray& value : kImpossibleValues)
            cases.push_back({std::string(name) + " " + value.toStdString(), line, value});
    // A series inductor whose impedance the ladder's sums carry past the singles.
    cases.push_back({"woofer first cell 4E+35", 105 + 2 * 103 + 53 + 3 + kNoteLines, "4E+35"});
    // In the QMT format: the woofer's Qts, the first cell of the tweeter, the listening distance.
    for (const auto& [name, line, value] : {std::tuple{"QMT woofer Qts", 24, QByteArray("INF")},
                                            std::tuple{"QMT tweeter first cell", 49, QByteArray("NAN")},
                                            std::tuple{"QMT listening distance", 145, QByteArray("\" 1E+30\"")}})
        cases.push_back({name, line, value, true});
    return cases;
}

class DamagedFiles : public DamagedFileJourney
{
protected:
    // A designed three-way project with notes of three lines, as the program writes it in the
    // complete format; the same project in the QMT format is m_designed.
    QByteArray DesignedProject()
    {
        StartProgram();
        NewProjectWithTheWizard();
        AppState& state = Running().Core().State;
        Progetto& p = state.ProgettoCorrente;
        p.Generale(GenNote) = Variant::Text(QStringLiteral("first\r\nsecond\r\nthird"));
        const QString path = m_home.filePath(QStringLiteral("designed.tarvo"));
        EXPECT_TRUE(SalvaTARVO(Running().Core().Files, path, p, state.CurveAltoparlanti));
        EXPECT_TRUE(SalvaQMT(Running().Core().Files, m_designed, p));
        m_program.reset();
        Settle();
        return ReadFileBytes(path);
    }

    const QString m_designed = m_home.filePath(QStringLiteral("designed.qmt"));
};

// A value no record can hold or no computation can take, and a line holding two values, are
// refused where the file is read: one message names the line, no computation reports an error, the
// open project stays as it was, and a start still ends with the main window.
TEST_F(DamagedFiles, AnImpossibleValueOrASecondValueOnALineIsRefusedNamingItsLine)
{
    const QByteArray written = DesignedProject();
    const QByteArray writtenQmt = ReadFileBytes(m_designed);
    const std::vector<DamagedProject> cases = DamagedProjects();

    // File > Open over an open project with unsaved work. A refused file leaves the program as it
    // was, so one running program meets the cases in turn; it is started again only after a case
    // that left its project changed or its window gone.
    std::optional<Progetto> unsaved;
    for (const DamagedProject& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = m_home.filePath(c.qmt ? QStringLiteral("damaged.qmt")
                                                      : QStringLiteral("damaged.tarvo"));
        WriteFileBytes(damaged, WithLine(c.qmt ? writtenQmt : written, c.line, c.text));
        if (!unsaved || !(Running().Core().State.ProgettoCorrente == *unsaved) || !Running().MainWindow().isVisible()) {
            StartProgram({m_designed});
            Running().Core().State.ProgettoCorrente.Generale(GenAutore) = Variant::Text(QStringLiteral("unsaved work"));
            unsaved = Running().Core().State.ProgettoCorrente;
        }
        AppState& state = Running().Core().State;
        const Progetto before = state.ProgettoCorrente;
        m_answers.Forget();
        m_messages.clear();
        OpenThroughTheDialogs(damaged);
        EXPECT_EQ(m_answers.Seen(), (QStringList{"QFileDialog", "QMessageBox"}));
        EXPECT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.join('\n').contains(QStringLiteral("line %1").arg(c.line)))
            << m_messages.join('\n').toStdString();
        EXPECT_FALSE(m_messages.join('\n').contains("Software Error"));
        EXPECT_TRUE(state.ProgettoCorrente == before);
        EXPECT_TRUE(Running().MainWindow().isVisible());
    }

    // The same file of the complete format as the last project, at the next start.
    for (const DamagedProject& c : cases) {
        if (c.qmt)
            continue;
        SCOPED_TRACE(c.name);
        WriteFileBytes(SettingsFolder() + QStringLiteral("/LastProject.TARVO"), WithLine(written, c.line, c.text));
        m_messages.clear();
        m_answers.Forget();
        EXPECT_TRUE(StartShowsTheMainWindow());
        EXPECT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.join('\n').contains(QStringLiteral("line %1").arg(c.line)))
            << m_messages.join('\n').toStdString();
        EXPECT_EQ(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse);
    }
}

// Either project format named on the command line, as a desktop's "open with" passes it, opens as
// the project; a damaged one gets the message of the open flow, and the start goes on as without
// one: the last project opens.
TEST_F(DamagedFiles, AFileNamedOnTheCommandLineOpensOrADamagedOneLetsTheStartGoOn)
{
    const QByteArray written = DesignedProject();
    const QString designed = m_home.filePath(QStringLiteral("designed.tarvo"));
    StartProgram();
    NewProjectWithTheWizard();
    const QString lastTitle = Running().Core().State.ProgettoCorrente.Generale(GenTitolo).ToText();
    ExitProgram();
    const QString lastProject = SettingsFolder() + QStringLiteral("/LastProject.TARVO");
    ASSERT_TRUE(QFileInfo::exists(lastProject));

    for (const QString& file : {designed, m_designed}) {
        SCOPED_TRACE(file.toStdString());
        m_messages.clear();
        StartProgram({file});
        const AppState& state = Running().Core().State;
        EXPECT_EQ(m_messages, QStringList());
        EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
        EXPECT_EQ(state.FileProgettoCorrente, file);
        EXPECT_EQ(Running().Strip().ProjectName(), QStringLiteral("designed"));
    }

    const QString damagedTarvo = m_home.filePath(QStringLiteral("damaged.tarvo"));
    const QString damagedQmt = m_home.filePath(QStringLiteral("damaged.qmt"));
    WriteFileBytes(damagedTarvo, WithLine(written, kWooferCurveLine, "NAN"));
    WriteFileBytes(damagedQmt, WithLine(ReadFileBytes(m_designed), 49, "NAN"));
    for (const auto& [file, line] : {std::pair{damagedTarvo, kWooferCurveLine}, std::pair{damagedQmt, 49}}) {
        SCOPED_TRACE(file.toStdString());
        m_messages.clear();
        StartProgram({file});
        const AppState& state = Running().Core().State;
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].contains(QStringLiteral("line %1").arg(line))) << m_messages[0].toStdString();
        EXPECT_FALSE(state.DialogCancelled);
        EXPECT_NE(state.ProgettoCorrente.Aperto, RecordFalse);
        EXPECT_EQ(state.FileProgettoCorrente, lastProject);
        EXPECT_EQ(Running().Strip().ProjectName(), lastTitle);
        EXPECT_TRUE(Running().MainWindow().isVisible());
    }
}

// A layout slot of the settings that is no layout falls back to the usual layout, the user is told
// once as of any damaged setting, and the start ends with the main window.
TEST_F(DamagedFiles, ALayoutOutOfRangeInTheSettingsTakesTheUsualLayout)
{
    // A first run writes the settings file; the project is open at the start, as the layout is
    // applied to its windows.
    WriteFileBytes(SettingsFolder() + QStringLiteral("/LastProject.TARVO"), DesignedProject());
    const QString settings = SettingsFolder() + QStringLiteral("/Tarvo.env");
    const QByteArray written = ReadFileBytes(settings);
    ASSERT_FALSE(written.isEmpty());
    for (const QByteArray value : {"NAN", "1E+30", "-INF", "7"}) {
        SCOPED_TRACE(value.toStdString());
        WriteFileBytes(settings, WithLine(written, kLayoutLine, value));
        m_messages.clear();
        EXPECT_TRUE(StartShowsTheMainWindow());
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages[0].startsWith("The settings file could not be read whole."))
            << m_messages[0].toStdString();
        EXPECT_EQ(Running().Core().State.Environment(EnvLayout).ToDouble(), double(ModoFiltriASinistra));
        EXPECT_NE(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse);
    }
}

// A room volume or absorption that is 0 once read in single precision is repaired like one at or
// below 0, with the room curves shown: the file opens and no computation fails.
TEST_F(DamagedFiles, ARoomValueTooSmallForASingleIsRepairedWithoutAMessage)
{
    const QByteArray written = DesignedProject();
    for (const int index : {SisVolumeAmbiente, SisAssorbimentoAmbiente}) {
        SCOPED_TRACE(index);
        const QString damaged = m_home.filePath(QStringLiteral("small.tarvo"));
        WriteFileBytes(damaged, WithLine(written, 54 + index + kNoteLines, "1E-320"));
        StartProgram({m_designed});
        BodeCurveStore& response = Running().Core().Core.Response;
        response.SetCurveVisible(CurvaGrafico::ReverberantField, true);
        response.SetCurveVisible(CurvaGrafico::TotalInRoom, true);
        m_messages.clear();
        OpenThroughTheDialogs(damaged);
        EXPECT_EQ(m_messages, QStringList());
        const AppState& state = Running().Core().State;
        EXPECT_EQ(state.ProgettoCorrente.Sistema.Valore(index),
                  state.Environment(index == SisVolumeAmbiente ? EnvVolumeAmbiente : EnvAssorbimentoAmbiente));
        for (int i = 0; i <= response.Points(); i += 50)
            EXPECT_TRUE(std::isfinite(response.Curves(CurvaGrafico::ReverberantField, i)));
    }
}

} // namespace
