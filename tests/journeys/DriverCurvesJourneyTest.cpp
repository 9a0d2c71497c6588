#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "editors/drivers/frmSistema.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "files/TarvoProjectFile.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "support/CurveDumpOutput.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Whatever road writes a driver's parameters, the driver shows the curves of the parameters it
// holds: the graphs, the saved ".qmt" and ".tarvo" files recomputed, and each opened again show the
// same curves. A driver whose curves a ".tarvo" file gave keeps them while its parameters stay.

namespace {

// A design typed into the crossover design dialog: ways, order, crossover frequencies (the upper,
// then with three ways the lower) and each driver's Re ("" where the way has none).
struct TypedDesign
{
    int ways;
    int order;
    std::array<const char*, 2> frequencies;
    std::array<const char*, 3> re;
};

void TypeTheDesign(QWidget& dialog, const TypedDesign& design)
{
    const auto& c = ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog));
    c.cmbNumeroVie->setCurrentIndex(design.ways - 2);
    c.cmbOrdineFiltro->setCurrentIndex(design.order - 1);
    TypeWhole(c.txtFt[0], QString::fromLatin1(design.frequencies[0]));
    if (design.ways == 3)
        TypeWhole(c.txtFt[1], QString::fromLatin1(design.frequencies[1]));
    for (int w = 0; w < WayCount; ++w)
        if (c.txtRe.at(w)->isEnabled())
            TypeWhole(c.txtRe.at(w), QString::fromLatin1(design.re.at(w)));
    ClickOn(c.cmdOk);
}

constexpr TypedDesign kTwoWay{2, 4, {"2200", ""}, {"3.3", "", "3.6"}};
constexpr TypedDesign kThreeWay{3, 2, {"3000", "400"}, {"3.3", "4.2", "3.6"}};

// The values of a dumped CSV column, by the name the graphs' stores give the curve.
std::map<QString, std::vector<float>> DumpedCurves(const QByteArray& csv)
{
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    std::map<QString, std::vector<float>> dumped;
    if (lines.isEmpty())
        return dumped;
    QStringList names;
    for (const QByteArray& heading : lines.front().split(',').mid(1)) {
        const QStringList words = QString::fromUtf8(heading).remove(u'"').split(u' ');
        names << (words.front() == QLatin1String("fine") ? QStringLiteral("fine response") : words.front()) + u' '
                + words.value(1);
    }
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> cells = line.split(',');
        for (int k = 0; k < names.size(); ++k)
            dumped[names.at(k)].push_back(cells.value(k + 1).toFloat());
    }
    return dumped;
}

// The ways whose drivers' curves came from a file, as bits (way w is bit w).
using FileWays = unsigned;
constexpr FileWays kNoFileWays = 0, kEveryWayFromTheFile = 7;

// The curves of a shown set that come of the drivers' parameters alone: a way's own curves when
// its driver's do, the totals, the room field and the polar diagram when every driver's do.
ShownCurveSet OfTheParameters(const ShownCurveSet& shown, FileWays fromFile)
{
    ShownCurveSet kept;
    for (const auto& [name, values] : shown) {
        const int curve = name.section(u' ', -1).toInt();
        const bool wayCurve = !name.startsWith(QLatin1String("polar")) && !name.startsWith(QLatin1String("fine"))
            && curve < 4 * WayCount;
        if (wayCurve ? !(fromFile & (1u << (curve / 4))) : fromFile == kNoFileWays)
            kept[name] = values;
    }
    return kept;
}

// The Bode curves the program shows that the dump of a saved file shows otherwise or not at all.
QStringList DifferencesFromTheDump(const ShownCurveSet& shown, const QByteArray& csv)
{
    const std::map<QString, std::vector<float>> dumped = DumpedCurves(csv);
    QStringList out;
    for (const auto& [name, values] : shown) {
        if (name.startsWith(QLatin1String("polar")))
            continue;
        const auto found = dumped.find(name);
        if (found == dumped.end())
            out << name + QStringLiteral(" not in the file's");
        else if (found->second != values)
            out << name + QStringLiteral(" other in the file's");
    }
    return out;
}

} // namespace

class DesignRoads;

// A road that writes drivers' parameters, walked on the real windows from a fresh start.
struct DesignRoad
{
    const char* name;
    std::array<float, WayCount> re; // what the drivers' Re are after it
    std::function<void(DesignRoads&)> walk;
    FileWays fromFile = kNoFileWays; // the ways whose drivers keep curves a ".tarvo" file gave
};

void PrintTo(const DesignRoad& road, std::ostream* out) { *out << road.name; }

class DesignRoads : public Journey, public testing::WithParamInterface<DesignRoad>
{
public:
    using Journey::InDialog;
    using Journey::Key;
    using Journey::OpenWithCtrlO;
    using Journey::Running;
    using Journey::StartProgram;

    AppState& State() { return Running().Core().State; }

    // The results window's Impedance switch on: the total impedance is made of the drivers' own.
    void ImpedanceSwitchOn()
    {
        frmGrafici* results = Running().ResultsWindow().Window();
        ASSERT_NE(results, nullptr);
        if (!ControlsOf(*results).chkFlagImpedenza->isChecked())
            ClickOn(ControlsOf(*results).chkFlagImpedenza);
        ASSERT_TRUE(ControlsOf(*results).chkFlagImpedenza->isChecked());
    }

    // A three-way design of the wizard with its default drivers, open, its Impedance switch on.
    void StartWithADesignOpen()
    {
        StartProgram({SavedProject()});
        ImpedanceSwitchOn();
    }

    void NewProjectTyping(const TypedDesign& design)
    {
        m_answers.On(QStringLiteral("frmCalcoloCrossover2"), [design](QWidget& d) { TypeTheDesign(d, design); });
        NewProjectWithTheWizard();
    }

    void CrossoverDesignTyping(const TypedDesign& design)
    {
        InDialog("frmCalcoloCrossover2", Qt::Key_F3, [design](QWidget& d) { TypeTheDesign(d, design); });
    }

    // A ".tarvo" file written from the test project, changed first.
    QString TarvoFile(const char* name, const std::function<void(Progetto&, DriverCurveSet&)>& change)
    {
        Progetto project;
        DriverCurveSet curves;
        EXPECT_TRUE(ReadProjectFile(Running(), QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/new-project.tarvo"),
                                    project, curves));
        change(project, curves);
        const QString path = m_home.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(SalvaTARVO(Running().Core().Files, path, project, curves));
        return path;
    }

    // The design as the graphs show it, saved in both formats: each file recomputed and each
    // opened again shows the same curves, and its drivers the same curves. A ".qmt" file holds no
    // curves: there only what comes of the drivers' parameters alone is compared.
    void ExpectTheSameCurvesSavedAndOpenedAgain(FileWays fromFile)
    {
        ImpedanceSwitchOn();
        const ShownCurveSet shown = ShownCurves(Running().Core().Engine());
        ASSERT_TRUE(shown.count(QStringLiteral("impedance 14"))) << "no total impedance";
        const DriverCurveSet drivers = State().CurveAltoparlanti;
        const QString qmt = m_home.filePath(QStringLiteral("road.qmt"));
        const QString tarvo = m_home.filePath(QStringLiteral("road.tarvo"));
        SaveWithCtrlS(qmt);
        SaveWithCtrlS(tarvo);
        // The room field is computed only while it is shown, which the dump makes it.
        ShownCurveSet computed = shown;
        const BodeCurveStore& response = Running().Core().Engine().Graphs.Response;
        for (const int room : {CurvaGrafico::ReverberantField, CurvaGrafico::TotalInRoom})
            if (!response.CurveVisible(room))
                computed.erase(QStringLiteral("response %1").arg(room));
        for (const auto& [file, compared] : {std::pair{tarvo, kNoFileWays}, std::pair{qmt, fromFile}}) {
            SCOPED_TRACE(file.toStdString());
            const ShownCurveSet expected = OfTheParameters(shown, compared);
            EXPECT_EQ(DifferencesFromTheDump(OfTheParameters(computed, compared), CurveDumpOutput(file)),
                      QStringList());
            OpenWithCtrlO(file);
            ASSERT_EQ(State().FileProgettoCorrente, file);
            ImpedanceSwitchOn();
            EXPECT_EQ(
                ShownCurveDifferences(expected, OfTheParameters(ShownCurves(Running().Core().Engine()), compared)),
                QStringList());
            EXPECT_EQ(DriversWithoutTheCurvesOf(drivers, compared), QStringList());
        }
    }

    // The drivers with an Re that do not hold these curves ("driver w"), those of `skipped` aside.
    QStringList DriversWithoutTheCurvesOf(const DriverCurveSet& curves, FileWays skipped = kNoFileWays)
    {
        QStringList without;
        for (int w = 0; w < WayCount; ++w)
            if (State().ProgettoCorrente.Altoparlante(w).Parametro(ParRe).ToDouble() > 0 && !(skipped & (1u << w))
                && !(curves(w) == State().CurveAltoparlanti(w)))
                without << QStringLiteral("driver %1").arg(w);
        return without;
    }
};

namespace {

const DesignRoad kRoads[] = {
    {"WizardTwoWay",
     {3.3f, 0, 3.6f},
     [](DesignRoads& j) {
         j.StartProgram();
         j.NewProjectTyping(kTwoWay);
     }},
    {"WizardThreeWay",
     {3.3f, 4.2f, 3.6f},
     [](DesignRoads& j) {
         j.StartProgram();
         j.NewProjectTyping(kThreeWay);
     }},
    {"CrossoverDesignWithNoProject",
     {3.3f, 4.2f, 3.6f},
     [](DesignRoads& j) {
         j.StartProgram();
         j.CrossoverDesignTyping(kThreeWay);
     }},
    {"CrossoverDesignWithAProjectOpen",
     {3.5f, 6, 8},
     [](DesignRoads& j) {
         j.StartWithADesignOpen();
         j.CrossoverDesignTyping({3, 2, {"3000", "400"}, {"3.5", "6", "8"}});
     }},
    {"DriverEditor",
     {6, 6, 4.5f},
     [](DesignRoads& j) {
         j.StartWithADesignOpen();
         j.InDialog(
             "frmLoudspeaker",
             [&j] { ClickOn(ControlsOf(*j.Running().FilterWindows().FinestraFiltro(2)).imgSpeaker1); },
             [](QWidget& dialog) {
                 auto& editor = static_cast<frmLoudspeaker&>(dialog);
                 TypeWhole(editor.Field(ParRe), QStringLiteral("4.5"));
                 TypeWhole(editor.Field(ParFs), QStringLiteral("30"));
                 ClickOn(ControlsOf(editor).cmdOk);
             });
     }},
    {"DriversTable",
     {7, 6, 6},
     [](DesignRoads& j) {
         j.StartWithADesignOpen();
         j.InDialog("frmLoudspeakers", Qt::Key_F2, [](QWidget& dialog) {
             auto& table = static_cast<frmLoudspeakers&>(dialog);
             QTableWidget& grid = *table.MSFlexGrid1;
             constexpr int kReRow = 2;
             ClickOn(grid.viewport(),
                     grid.visualRect(grid.model()->index(kReRow, frmLoudspeakers::ColumnOf(0))).center());
             TypeWhole(table.txtEditValue, QStringLiteral("7"));
             ClickOn(table.cmdOk);
         });
     }},
    {"ImportOfDriverCurves",
     {4.7f, 6, 6},
     [](DesignRoads& j) {
         j.StartWithADesignOpen();
         // The drivers of a file with their curves, a tweeter's measured with its own parameters;
         // nothing else of the file.
         const QString drivers = j.TarvoFile("drivers.tarvo", [](Progetto& project, DriverCurveSet& curves) {
             project.Altoparlante(0).Parametro(ParRe) = Variant::Single(4.7f);
             for (int i = 0; i < GridPointCount; ++i)
                 curves(0).Valore(2)(i) = 4.7f + static_cast<float>(i % 7) / 3;
         });
         j.InDialog(
             "frmSceltaSezioni", [&j, drivers] { j.OpenWithCtrlO(drivers); },
             [](QWidget& dialog) {
                 auto& choice = static_cast<frmSceltaSezioni&>(dialog);
                 ClickOn(choice.chkSistemaCompleto);
                 for (QToolButton* section : {choice.chkSistema, choice.chkAmbiente})
                     ClickOn(section);
                 for (QToolButton* filter : choice.chkFiltro)
                     ClickOn(filter);
                 ClickOn(choice.cmdOk);
             });
     },
     1u},
    {"ListeningGeometry",
     {3.3f, 0, 3.6f},
     [](DesignRoads& j) {
         j.StartProgram();
         j.NewProjectTyping(kTwoWay);
         j.InDialog("frmSistema", Qt::Key_F4, [](QWidget& dialog) {
             auto& geometry = static_cast<frmSistema&>(dialog);
             TypeWhole(ControlsOf(geometry).txtAltezza_mic, QStringLiteral("100"));
             ClickOn(ControlsOf(geometry).cmdOk);
         });
     }},
    {"TarvoCurvesFromTheFileThroughTheDriversTable",
     {6, 6, 6},
     [](DesignRoads& j) {
         j.StartProgram();
         // Curves no synthesis makes: a measured driver's.
         const QString measured = j.TarvoFile("measured.tarvo", [](Progetto&, DriverCurveSet& curves) {
             for (int w = 0; w < WayCount; ++w)
                 for (int i = 0; i < GridPointCount; ++i) {
                     curves(w).Valore(0)(i) += static_cast<float>(i % 9) / 4;
                     curves(w).Valore(2)(i) += 1.5f + static_cast<float>(i % 5) / 8;
                 }
         });
         j.OpenWithCtrlO(measured);
         DriverCurveSet file;
         Progetto project;
         ASSERT_TRUE(ReadProjectFile(j.Running(), measured, project, file));
         ASSERT_EQ(j.DriversWithoutTheCurvesOf(file), QStringList());
         j.ImpedanceSwitchOn();
         j.InDialog("frmLoudspeakers", Qt::Key_F2, [](QWidget& dialog) { PressKey(&dialog, Qt::Key_Return); });
         EXPECT_EQ(j.DriversWithoutTheCurvesOf(file), QStringList()) << "after F2 and Enter";
     },
     kEveryWayFromTheFile},
};

} // namespace

TEST_P(DesignRoads, ShowTheCurvesOfTheDriversParametersAsBothFormatsSaveAndOpenThem)
{
    const DesignRoad& road = GetParam();
    road.walk(*this);
    ASSERT_NE(State().ProgettoCorrente.Aperto, RecordFalse);
    for (int w = 0; w < WayCount; ++w)
        ASSERT_EQ(State().ProgettoCorrente.Altoparlante(w).Parametro(ParRe).ToSingle(), road.re.at(w)) << w;
    ExpectTheSameCurvesSavedAndOpenedAgain(road.fromFile);
}

INSTANTIATE_TEST_SUITE_P(Roads, DesignRoads, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<DesignRoad>& info) { return std::string(info.param.name); });
