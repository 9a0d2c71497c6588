#include "ProgramRoot.h"
#include "app/EveryProgramDialog.h"
#include "base/TypedValueLimits.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/EnvironmentIndex.h"
#include "engine/Progetto.h"
#include "files/TarvoProjectFile.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/GraphTitles.h"
#include "results/SeparateGraphWindows.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "support/WindowPeer.h"
#include "widgets/OverlapCheck.h"
#include "widgets/ReachCheck.h"
#include "widgets/TextFit.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableWidget>

#include <array>
#include <iostream>
#include <map>
#include <vector>

namespace {

// Walks every window and dialog of the real program with a project open, in English, in Italian
// and in English again, and lists every control whose text at its widest value does not show
// whole or covers another text of its window, and every control the user cannot fully see or
// reach (cut at an edge, covered, or with no spot a click reaches). With TARVO_TEXT_FIT_SHOTS
// naming a folder, each window checked is saved there as a picture too.
class EveryWindow : public ProgramRoot
{
protected:
    void Check(QWidget& window, const QString& name)
    {
        QApplication::processEvents();
        for (const auto check : m_checks)
            for (const TextFitFault& fault : check(window))
                m_faults[m_language].push_back(name + QStringLiteral(" / ") + Describe(fault));
        if (const QString shots = qEnvironmentVariable("TARVO_TEXT_FIT_SHOTS"); !shots.isEmpty()) {
            // A window of its own as the screen shows it (translucency and all); a child window drawn.
            const QPixmap picture = window.isWindow() && window.screen() ? window.screen()->grabWindow(window.winId())
                                                                         : window.grab();
            picture.save(QDir(shots).filePath(m_language + QLatin1Char('-')
                                              + QString(name).replace(QLatin1Char('/'), QLatin1Char('-'))
                                              + QStringLiteral(".png")));
        }
    }

    // Opens a dialog that runs its own modal loop, checks it once it stands (after `prepare`, which
    // may bring up what only a click shows), and closes it.
    void CheckModal(const QString& name, const std::function<void()>& open,
                    const std::function<void(QWidget&)>& prepare = {})
    {
        if (!LookAtModal(
                m_boxCloser, open, [&](QWidget& dialog) { Check(dialog, name); }, prepare))
            m_faults[m_language].push_back(name + QStringLiteral(" / did not open"));
    }

    void CheckEveryWindow(Program& program)
    {
        QApplication::processEvents();
        Check(program.MainWindow(), QStringLiteral("main-window"));
        for (int way = 0; way < WayCount && m_filterWindows; ++way)
            if (frmFiltro* filter = program.FilterWindows().FinestraFiltro(way))
                Check(*filter, QStringLiteral("filter-window-%1").arg(way));

        frmGrafici* results = program.ResultsWindow().Window();
        ControlsOf(*results).txtAngolo_Orizzontale_mic[0]->setText(QStringLiteral("-15.0"));
        BodeGraph& response = results->BodeGraph1(0);
        response.SetCursorVisible(true);
        response.MoveCursor(response.Store().SearchCursorFrequency(15171.6f));
        for (int tab : {0, 1}) {
            results->imgTab_Click(tab);
            Check(*results, QStringLiteral("results-window-tab-%1").arg(tab));
        }
        response.SetCursorVisible(false);

        for (const ProgramDialog& dialog : EveryProgramDialog(program))
            CheckModal(dialog.name, dialog.open, dialog.prepare);

        // The freely placed layout: the impedance and polar graphs in windows of their own.
        QAction* separate = program.Strip().Menus().mnuVisualizzaFinestre;
        separate->setChecked(true);
        program.Commands().mnuVisualizzaFinestre_Click();
        QApplication::processEvents();
        SeparateGraphWindows& windows = program.ResultsWindow().SeparateWindows();
        if (windows.Polar())
            Check(*windows.Polar(), QStringLiteral("separate-polar-window"));
        if (windows.Impedance())
            Check(*windows.Impedance(), QStringLiteral("separate-impedance-window"));
        separate->setChecked(false);
        program.Commands().mnuVisualizzaFinestre_Click();
        QApplication::processEvents();
        results = program.ResultsWindow().Window();
        results->imgTab_Click(1); // the polar graph's tab, with the filter windows in a column
        Check(*results, QStringLiteral("results-window-polar-tab"));
        results->imgTab_Click(0);
    }

    // The main window and the windows it holds, each tab of the results window, and the response
    // tab again with the fine scale on show.
    void CheckMainWindows(Program& program, const QString& at)
    {
        Check(program.MainWindow(), at + QStringLiteral("/main-window"));
        for (int way = 0; way < WayCount && m_filterWindows; ++way)
            if (frmFiltro* filter = program.FilterWindows().FinestraFiltro(way))
                Check(*filter, at + QStringLiteral("/filter-window-%1").arg(way));
        frmGrafici* results = program.ResultsWindow().Window();
        bool tabs = false;
        for (int tab = 0; tab < 3; ++tab) {
            if (ControlsOf(*results).imgTab[static_cast<std::size_t>(tab)]->isHidden())
                continue;
            tabs = true;
            results->imgTab_Click(tab);
            Check(*results, at + QStringLiteral("/results-window-tab-%1").arg(tab));
        }
        if (!tabs) // the separate windows' layout: the response graph alone, no tabs
            Check(*results, at + QStringLiteral("/results-window"));
        results->imgTab_Click(0);
        results->lbl5dB_Click();
        Check(*results, at + QStringLiteral("/results-window-fine-scale"));
        results->lbl50dB_Click();
        SeparateGraphWindows& windows = program.ResultsWindow().SeparateWindows();
        if (windows.Polar())
            Check(*windows.Polar(), at + QStringLiteral("/separate-polar-window"));
        if (windows.Impedance())
            Check(*windows.Impedance(), at + QStringLiteral("/separate-impedance-window"));
    }

    // At the sizes people's screens give, in each layout mode (the column at the left turns into
    // the small-screen layout below 600 pixels high).
    void CheckEverySizeAndLayout(Program& program)
    {
        constexpr int kLowestScreen = 560;
        const std::vector<QSize> sizes{QSize(1280, 800), QSize(1024, 768), QSize(1000, kLowestScreen), QSize(900, 700)};
        // The separate windows are entered on the small screen, and shrunk last below every size.
        std::vector<QSize> separateSizes{QSize(1000, kLowestScreen)};
        separateSizes.insert(separateSizes.end(), sizes.begin(), sizes.end());
        separateSizes.emplace_back(900, kLowestScreen);
        QAction* separate = program.Strip().Menus().mnuVisualizzaFinestre;
        for (const int mode : {ModoFiltriASinistra, ModoFiltriInFondo, ModoFinestreSeparate}) {
            if (mode == ModoFinestreSeparate) {
                program.MainWindow().resize(separateSizes.front());
                QApplication::processEvents();
                separate->setChecked(true);
                program.Commands().mnuVisualizzaFinestre_Click();
            } else {
                program.Core().State.Environment(EnvLayout) = Variant::Integer32(mode);
            }
            for (const QSize& size : mode == ModoFinestreSeparate ? separateSizes : sizes) {
                program.MainWindow().resize(size);
                QApplication::processEvents();
                const QString at = QStringLiteral("mode-%1-at-%2x%3").arg(mode).arg(size.width()).arg(size.height());
                CheckMainWindows(program, at);
                // On the lowest screens the graphs' properties dialogs open beside graphs that
                // stand where the small area puts them.
                if (size.height() == kLowestScreen)
                    for (const ProgramDialog& dialog : GraphPropertiesDialogs(program))
                        CheckModal(at + QLatin1Char('/') + dialog.name, dialog.open, dialog.prepare);
            }
        }
        separate->setChecked(false);
        program.Commands().mnuVisualizzaFinestre_Click();
        program.MainWindow().resize(1280, 800);
        QApplication::processEvents();
    }

    // The program started and a project made by the new-project wizard, each of its dialogs checked.
    void StartThroughTheWizard(Program& program)
    {
        program.Start();
        program.MainWindow().resize(1280, 800);
        RunWizardConfirmingEveryStep(program, m_boxCloser, [this](QWidget& dialog) {
            Check(dialog, QStringLiteral("wizard-") + QString::fromLatin1(dialog.metaObject()->className()));
        });
    }

    void SwitchLanguage(Program& program, int flag, const QString& language)
    {
        QTest::mouseClick(program.Strip().picFlag(flag), Qt::LeftButton);
        QApplication::processEvents();
        m_language = language;
    }

    std::size_t Report(const QString& language)
    {
        const std::vector<QString>& faults = m_faults[language];
        for (const QString& fault : faults)
            ADD_FAILURE() << language.toStdString() << ": " << fault.toStdString();
        std::cout << language.toStdString() << ": " << faults.size() << " faults\n";
        return faults.size();
    }

    // Every slot the schematic draws holds an element at the largest value its box accepts: the
    // main, parallel and branch-top elements of way 0 capacitors, those of way 1 inductors. The
    // window then shows every value box at once, each with its largest value (and the walk tries
    // the widest text each declares).
    static void FillEverySlotAtItsWidest(Program& program)
    {
        constexpr float largest = TypedValueLimits::kLargestCellValue;
        for (const int way : {0, 1}) {
            DatiVia& via = program.Core().State.ProgettoCorrente.Via(way);
            const CellaFiltro reactive = {way == 0 ? CellCapacitor : CellInductor, largest};
            for (int p = 1; p <= 5; ++p) {
                via.R(p) = {CellResistor, largest};
                via.Za(p) = reactive;
                if (p <= 4)
                    via.Z(p) = reactive;
                if (p % 2 == 0)
                    via.Zb(p) = reactive;
            }
            program.FilterWindows().Reload(way);
        }
        QApplication::processEvents();
    }

    // What each window is checked for.
    std::vector<std::vector<TextFitFault> (*)(const QWidget&)> m_checks{FindTextFitFaults, FindReachFaults};
    bool m_filterWindows = true; // whether the walks look at the filter windows
    QString m_language = QStringLiteral("english");
    std::map<QString, std::vector<QString>> m_faults;
};

TEST_F(EveryWindow, ShowsEveryTextWholeInBothLanguages)
{
    Program program(m_setup, m_window);
    StartThroughTheWizard(program);
    FillEverySlotAtItsWidest(program);
    CheckEveryWindow(program);
    const frmFiltro& filter = *program.FilterWindows().FinestraFiltro(0);
    const double refreshSize = ControlsOf(filter).lblAggiorna->font().pointSizeF();
    SwitchLanguage(program, 1, QStringLiteral("italian"));
    CheckEveryWindow(program);
    SwitchLanguage(program, 0, QStringLiteral("english-again"));
    CheckEveryWindow(program);

    // A caption made smaller for a longer translation gets its English size back.
    EXPECT_EQ(ControlsOf(filter).lblAggiorna->font().pointSizeF(), refreshSize);

    EXPECT_EQ(Report(QStringLiteral("english")), 0U);
    EXPECT_EQ(Report(QStringLiteral("italian")), 0U);
    EXPECT_EQ(Report(QStringLiteral("english-again")), 0U);
    EXPECT_EQ(m_boxesShown, 0);
}

// No control of any window or dialog covers another or reaches past what its holders show, by what
// each paints and but for the overlaps the layouts intend (widgets/OverlapCheck.h), in either
// language, and none of the main windows at any size and layout: a control the text-fitting rule
// widened included.
TEST_F(EveryWindow, KeepsEveryControlInItsOwnPlaceInBothLanguages)
{
    m_checks = {FindOverlapFaults};
    // A filter window's schematic is a drawing whose pictures, wires and value boxes are composed
    // over and past each other, and the layout sizes the window below its drawing: the reach check
    // holds its texts uncovered and its slots clickable.
    m_filterWindows = false;
    Program program(m_setup, m_window);
    StartThroughTheWizard(program);
    CheckEveryWindow(program);
    CheckEverySizeAndLayout(program);
    SwitchLanguage(program, 1, QStringLiteral("italian"));
    CheckEveryWindow(program);
    CheckEverySizeAndLayout(program);

    EXPECT_EQ(Report(QStringLiteral("english")), 0U);
    EXPECT_EQ(Report(QStringLiteral("italian")), 0U);
    EXPECT_EQ(m_boxesShown, 0);
}

TEST_F(EveryWindow, KeepsEveryControlWithinReachAtEverySizeAndLayoutInBothLanguages)
{
    Program program(m_setup, m_window);
    program.Start();
    program.MainWindow().resize(1280, 800);
    RunWizardConfirmingEveryStep(program, m_boxCloser);
    FillEverySlotAtItsWidest(program);
    program.Core().State.Environment(EnvLayout) = Variant::Integer32(ModoFiltriASinistra);
    CheckEverySizeAndLayout(program);
    SwitchLanguage(program, 1, QStringLiteral("italian"));
    CheckEverySizeAndLayout(program);
    SwitchLanguage(program, 0, QStringLiteral("english-again"));
    CheckEverySizeAndLayout(program);

    EXPECT_EQ(Report(QStringLiteral("english")), 0U);
    EXPECT_EQ(Report(QStringLiteral("italian")), 0U);
    EXPECT_EQ(Report(QStringLiteral("english-again")), 0U);
    EXPECT_EQ(m_boxesShown, 0);
}

} // namespace

namespace {

// Right after a project opens, the printed and copied response title states the listening
// position the results window shows, the vertical angle from the drivers' geometry included.
TEST_F(ProgramRoot, TheResponseTitleStatesTheVerticalAngleTheOpenedProjectShows)
{
    Program program(m_setup, m_window);
    program.Start();
    // Two projects at the same distance and horizontal angle whose tweeters stand 10 and 20 cm
    // above the ear: only the vertical angle differs, whose box has no change handler.
    Progetto project;
    DriverCurveSet curves;
    ASSERT_TRUE(CaricaTARVO(program.Core().Files, QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/new-project.tarvo"),
                            project, curves));
    project.Sistema.Valore(SisAltezzaAscolto) = Variant::Single(100);
    const auto save = [&](const char* name, float tweeterHeight) {
        project.Sistema.Valore(SisAltezzaTweeter) = Variant::Single(tweeterHeight);
        const QString path = m_home.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(SalvaTARVO(program.Core().Files, path, project, curves));
        return path;
    };
    const QString lower = save("lower.tarvo", 110);
    const QString higher = save("higher.tarvo", 120);

    program.MainWindow().show();
    program.ProjectCommands().ApriProgetto(lower);
    QApplication::processEvents();
    program.ProjectCommands().ApriProgetto(higher);
    QApplication::processEvents();
    ASSERT_NE(program.Core().State.ProgettoCorrente.Aperto, RecordFalse);
    const frmGrafici& results = *program.ResultsWindow().Window();
    const QString shown = ControlsOf(results).txtAngolo_Verticale_mic->ShownText();
    const QString title = program.Core().Core.Response.PrintTitle();
    constexpr int kVerticalAngleText = 155;
    EXPECT_TRUE(title.contains(program.Core().Lingua.LanguageString(kVerticalAngleText) + QLatin1Char(':')
                               + FieldDecimals(shown, 1) + QChar(0x00B0)))
        << title.toStdString() << " / " << shown.toStdString();
}

} // namespace
