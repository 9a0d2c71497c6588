// A whole session by the keyboard alone, as a person without a mouse works: a two-way designed
// from nothing with the new-project wizard, the language switched through the File menu, the
// response read at 3 kHz with the graph's cursor, a value stepped with Up and undone with the
// results window's Undo, the print dialog opened and closed, and the program left through
// File ▸ Exit. The real program on X (under xvfb-run at the screen size the test is registered
// with) with no window manager, every key sent through the X server; each stage checks what the
// person sees then, and the end what the program left on the disk.
#include "editors/crossover/LadderSlotScheme.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/crossover/frmCalcoloCrossover2Controls.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/AppState.h"
#include "files/TarvoProjectFile.h"
#include "files/ui/LastProjectName.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "graphs/common/painting/CursorPositionBox.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ProjectComparison.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiControls.h"
#include "shell/MainMenus.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr double kCrossoverHz = 2500;
constexpr double kDriverOhms = 6; // the wizard's ideal drivers
constexpr double kReadAtHz = 3000;

// The ladder of a fourth-order all-pass (Linkwitz-Riley) two-way as published: each position's
// coefficient, a capacitor k / (R f) in µF and an inductor k R / f in mH.
struct PublishedCell
{
    int way;
    int position;
    bool capacitor;
    double coefficient;
};
constexpr PublishedCell kLinkwitzRiley4[] = {
    {0, 1, true, 0.08440}, {0, 2, false, 0.1000}, {0, 3, true, 0.1688},  {0, 4, false, 0.4501},
    {2, 1, false, 0.3001}, {2, 2, true, 0.2533},  {2, 3, false, 0.1500}, {2, 4, true, 0.05629},
};

double PublishedValue(const PublishedCell& cell)
{
    return cell.capacitor ? cell.coefficient / (kDriverOhms * kCrossoverHz) * 1e6
                          : cell.coefficient * kDriverOhms / kCrossoverHz * 1e3;
}

// What the menu bar's titles read in each language (0 English, 1 Italian), View left out: it
// is not offered after the wizard.
const QStringList kMenuTitles[] = {{"File", "Verify", "Graph", "Help"}, {"File", "Verifica", "Grafici", "?"}};

QStringList MenuTitles(const MainMenus& menus)
{
    QStringList titles;
    for (int menu = 0; menu < MainMenus::MenuCount; ++menu)
        if (menu != MainMenus::ViewMenu)
            titles << menus.mnuMenu[static_cast<std::size_t>(menu)]->title().remove(u'&');
    return titles;
}

// Every file under the folder, with its bytes.
std::map<QString, QByteArray> FilesUnder(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files[file.fileName()] = file.readAll();
    }
    return files;
}

class KeyboardSessionOnX : public KeyboardJourneyOnX
{
protected:
    int Shown() const { return std::get<1>(GetParam()); }

    // The wizard by keys: the title typed in the project properties and Enter; in the crossover
    // design two ways (Home), the fourth order (Tab, End), the all-pass the dialog offers, the
    // crossover frequency typed, Enter; the listening geometry as it comes, Enter.
    std::vector<Stage> WizardStages()
    {
        std::vector<Stage> stages = ByKey({XKey::LetterN, KeysThroughX::Held::Ctrl});
        stages.push_back({QStringLiteral("the project properties"), [] { return OpenDialog("frmProprieta"); },
                          [this](QWidget&) { return Press(Typed("session by keys") + Keystrokes{kEnter}); }});
        stages.push_back(
            {QStringLiteral("the crossover design"), [] { return OpenDialog("frmCalcoloCrossover2"); },
             [this](QWidget& dialog) {
                 const frmCalcoloCrossover2Controls& design = ControlsOf(static_cast<frmCalcoloCrossover2&>(dialog));
                 // The dialog shows where the keyboard is once the program has taken the focus X gave it.
                 if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == design.cmbNumeroVie; }, kPatienceMs))
                     return QStringLiteral("the keyboard is not on Ways");
                 if (const QString fault = Press({{XKey::Home}, kTab, {XKey::End}}); !fault.isEmpty())
                     return fault;
                 if (design.cmbNumeroVie->currentText() != QLatin1String("2")
                     || design.cmbOrdineFiltro->currentText() != QLatin1String("4") || !design.optAPC->isChecked())
                     return QStringLiteral("the dialog shows %1 ways, order %2, all-pass %3")
                         .arg(design.cmbNumeroVie->currentText(), design.cmbOrdineFiltro->currentText())
                         .arg(design.optAPC->isChecked());
                 if (const QString fault = TabTo(design.txtFt[0]); !fault.isEmpty())
                     return fault;
                 return Press(Typed("2500") + Keystrokes{kEnter});
             }});
        stages.push_back({QStringLiteral("the listening geometry"), [] { return OpenDialog("frmSistema"); },
                          [this](QWidget&) { return Press({kEnter}); }});
        return stages;
    }

    // The language chosen in the File menu by keys; what went wrong, or nothing once the menu bar
    // reads in it.
    QString SwitchTo(int language)
    {
        QAction* item = Running().Strip().Menus().mnuFileLanguage.at(static_cast<std::size_t>(language));
        if (const QStringList faults = Run(MenuStages(kFileMenu, [item](const MainMenus&) { return item; }));
            !faults.isEmpty())
            return faults.join(QStringLiteral("; "));
        const auto titles = [this] { return MenuTitles(Running().Strip().Menus()); };
        return QTest::qWaitFor([&] { return titles() == kMenuTitles[language]; }, kPatienceMs)
            ? QString()
            : QStringLiteral("the menu bar reads ") + titles().join(u' ');
    }

    // The response graph's cursor opened by Space on its toolbox button and moved by the arrow keys
    // until its read-out shows the grid point nearest the frequency; what went wrong, or nothing.
    QString CursorToNearest(BodeGraph& graph, double frequency)
    {
        if (const QString fault = TabToButton(graph.Toolbox(), GraphToolbox::CursorButton); !fault.isEmpty())
            return fault;
        if (const QString fault = Press({kSpace}); !fault.isEmpty())
            return fault;
        if (!QTest::qWaitFor([&] { return graph.CursorVisible(); }, kPatienceMs))
            return QStringLiteral("Space did not open the cursor");
        const auto readOut = [&graph] { return graph.CursorPanel().PositionBox().TextNumber().value_or(0); };
        const auto farFrom = [frequency](double read) { return std::abs(std::log(read / frequency)); };
        // The grid spans four decades in hundredths of a decade: Left below the frequency, Right
        // up to it.
        for (int press = 0; press < 400 && readOut() > frequency; ++press)
            if (const QString fault = Press({{XKey::Left}}); !fault.isEmpty())
                return fault;
        double before = readOut();
        for (int press = 0; press < 400 && readOut() < frequency; ++press) {
            before = readOut();
            if (const QString fault = Press({{XKey::Right}}); !fault.isEmpty())
                return fault;
        }
        if (readOut() < frequency)
            return QStringLiteral("Right never brought the read-out to %1 Hz").arg(frequency);
        return farFrom(before) < farFrom(readOut()) ? Press({{XKey::Left}}) : QString();
    }
};

TEST_P(KeyboardSessionOnX, ATwoWayFromNothingReadSteppedUndonePrintedAndLeftByKeysAlone)
{
    StartInTheLanguage(QString());
    ASSERT_FALSE(HasFatalFailure());
    const Progetto& project = Running().Core().State.ProgettoCorrente;
    ASSERT_EQ(project.Aperto, RecordFalse);

    // The two-way from nothing: the title, the ways, and the ladders the published design gives,
    // in the project and in the filter windows' boxes as the person reads them.
    ASSERT_EQ(Run(WizardStages()), QStringList());
    ASSERT_NE(project.Aperto, RecordFalse) << "the wizard did not complete";
    EXPECT_EQ(project.Generale(GenTitolo).ToText(), QStringLiteral("session by keys"));
    EXPECT_EQ(WaysOn(project), QStringLiteral("ways 2, on 0 2"));
    for (const PublishedCell& cell : kLinkwitzRiley4) {
        SCOPED_TRACE(testing::Message() << "way " << cell.way << " position " << cell.position);
        const double published = PublishedValue(cell);
        EXPECT_NEAR(project.Via(cell.way).Z(cell.position).Valore, published, published * 6e-4);
        const ValueBox* box = ControlsOf(Filter(cell.way)).SlotBox(SlotCells::Z, cell.position);
        ASSERT_TRUE(box->isVisible());
        const std::optional<double> shown = box->TextNumber();
        ASSERT_TRUE(shown.has_value()) << box->ShownText().toStdString();
        // Two decimals of a value within the published four digits.
        EXPECT_NEAR(*shown, published, published * 6e-4 + 0.005) << box->ShownText().toStdString();
    }
    const Progetto designed = project;

    // The other language through the File menu: the menu bar reads in it.
    const int other = 1 - Shown();
    EXPECT_EQ(MenuTitles(Running().Strip().Menus()), kMenuTitles[Shown()]);
    EXPECT_EQ(SwitchTo(other), QString());

    // The response read at 3 kHz: the read-out shows the grid point nearest it, where the cursor
    // stands. The first language again from the read-out's box: the keyboard stays there, on the
    // same point. Space on the cursor button closes the cursor.
    frmGrafici& results = *Running().ResultsWindow().Window();
    BodeGraph& response = results.BodeGraph1(results.BodeGraph1(2).isVisible() ? 2 : 0);
    {
        CursorPositionBox& readOut = response.CursorPanel().PositionBox();
        EXPECT_EQ(CursorToNearest(response, kReadAtHz), QString());
        const std::optional<double> read = readOut.TextNumber();
        ASSERT_TRUE(read.has_value()) << readOut.ShownText().toStdString();
        // The grid steps a hundredth of a decade: the nearest point lies within half a step.
        EXPECT_LE(std::abs(std::log10(*read / kReadAtHz)), 0.005) << *read;
        EXPECT_NEAR(*read, response.Store().CursorFrequency(), 0.05);
        EXPECT_EQ(TabTo(&readOut), QString());
        EXPECT_EQ(SwitchTo(Shown()), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &readOut; }, kPatienceMs))
            << "the keyboard left the read-out";
        EXPECT_EQ(readOut.TextNumber(), read);
        EXPECT_EQ(TabToButton(response.Toolbox(), GraphToolbox::CursorButton), QString());
        EXPECT_EQ(Press({kSpace}), QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !response.CursorVisible(); }, kPatienceMs))
            << "Space did not close the cursor";
    }
    EXPECT_EQ(project, designed);

    // A capacitor stepped with Up, then Undo by Space: the project as designed again, and the box
    // shows its value as before.
    ValueBox* capacitor = ControlsOf(Filter(0)).SlotBox(SlotCells::Z, 1);
    const QString shownBefore = capacitor->ShownText();
    ImageControl* undo = ControlsOf(results).imgUndo;
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(ReachAndPress(capacitor, {{XKey::Up}}), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return undo->isEnabled(); }, kPatienceMs)) << "the step did not light Undo";
    ASSERT_TRUE(capacitor->TextNumber().has_value());
    EXPECT_NEAR(*capacitor->TextNumber(), PublishedValue(kLinkwitzRiley4[0]) + 0.5, 0.01);
    EXPECT_NE(project, designed);
    EXPECT_EQ(ReachAndPress(undo, {kSpace}), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return project == designed; }, kPatienceMs))
        << "Undo by Space did not bring the design back: "
        << RecordDifferences(designed, project).join(u'\n').toStdString();
    EXPECT_EQ(ControlsOf(Filter(0)).SlotBox(SlotCells::Z, 1)->ShownText(), shownBefore);
    EXPECT_FALSE(undo->isEnabled());

    // The print dialog opened by Ctrl+P and closed by Esc: nothing printed, nothing changed.
    const SavedState beforeExit = AsSaved();
    {
        std::vector<Stage> stages = ByKey({XKey::LetterP, KeysThroughX::Held::Ctrl});
        stages.push_back({QStringLiteral("the print dialog"), [] { return OpenDialog("frmStampa"); },
                          [this](QWidget&) { return Press({kEsc}); }});
        EXPECT_EQ(Run(stages), QStringList());
    }
    EXPECT_EQ(ChangesSaved(beforeExit), QStringList());

    // File ▸ Exit by keys: the shut-down writes the design as the last project and the settings
    // as they stood, and nothing else; the next start shows them.
    // The design as the last project's format writes it and its reader gives it back.
    Progetto atExit;
    DriverCurveSet curvesAtExit;
    const QString asWritten = m_home.filePath(QStringLiteral("at-exit.tarvo"));
    EXPECT_TRUE(SalvaTARVO(Running().Core().Files, asWritten, project, Running().Core().State.CurveAltoparlanti));
    EXPECT_TRUE(ReadProjectFile(Running(), asWritten, atExit, curvesAtExit));
    const std::map<QString, QByteArray> filesBefore = FilesUnder(m_home.path());
    QAction* exit = Running().Strip().Menus().mnuFileEsce;
    EXPECT_EQ(Run(MenuStages(kFileMenu, [exit](const MainMenus&) { return exit; })), QStringList());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Running().MainWindow().isVisible(); }, kPatienceMs))
        << "the program did not end";
    const QString lastProject = LastProjectPath(Running().Core().Folders);
    QStringList unexpected;
    for (const auto& [path, bytes] : FilesUnder(m_home.path())) {
        const auto was = filesBefore.find(path);
        if (was != filesBefore.end() && was->second == bytes)
            continue;
        if (path == lastProject) {
            Progetto saved;
            DriverCurveSet curves;
            EXPECT_TRUE(ReadProjectFile(Running(), path, saved, curves));
            unexpected << RecordDifferences(atExit, saved) << CurveDifferences(curvesAtExit, curves);
        } else if (path != Running().Core().Folders.FileINI()) { // the window's placement
            unexpected << path;
        }
    }
    EXPECT_EQ(unexpected, QStringList()) << unexpected.join(u'\n').toStdString();

    // The next start comes in the language last chosen, on the design.
    StartOnTheProject(QString());
    EXPECT_EQ(MenuTitles(Running().Strip().Menus()), kMenuTitles[Shown()]);
    EXPECT_EQ(RecordDifferences(atExit, Running().Core().State.ProgettoCorrente), QStringList());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(NoWindowManager, KeyboardSessionOnX,
                         testing::Combine(testing::Values(false), testing::Values(0, 1)), LanguageName);
