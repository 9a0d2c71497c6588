// The graphs' colours by the keyboard alone, on X, under a window manager and with none, in each
// language and in the column layout and the separate windows: Alt and the Graph menu's letter,
// Properties, the graph (response, impedance, polar diagram); in its properties window Tab to a
// colour swatch and Space; in Qt's own colour dialog Tab to its HTML box, the colour typed, Enter;
// Enter again in the properties window, which presses OK. The graphs' settings files then differ
// in that colour alone from the files an OK with nothing changed leaves, and the project not at all.
#include "engine/AppState.h"
#include "engine/EngineCore.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/common/GraphColour.h"
#include "graphs/common/painting/GraphPreferencesDialog.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ProjectComparison.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace {

// A graph's properties window, opened through the Graph menu's Properties, the swatch whose colour
// the keys change there, and the colour typed for it (each row its own, so that a colour that
// lands in another graph's file shows).
struct GraphColourRow
{
    const char* name;
    int graphIndex;   // its item in the Properties submenu
    const char* file; // its settings file's name, without the extension
    const char* dialog;
    std::size_t swatch; // 0 background, 1 plot area, 2 fine grid, 3 grid, 4 title
    const char* typed;  // the colour as the colour dialog's HTML box takes it
    GraphColour colour; // the same, as the graph keeps it
    std::function<GraphColour(const EngineCore&)> kept;
};

const std::vector<GraphColourRow>& GraphColourRows()
{
    static const std::vector<GraphColourRow> rows = {
        {"response graph: the plot area", 0, "grafon0", "frmBodeGraphPreferences", 1, "#123456",
         RgbColour(0x12, 0x34, 0x56), [](const EngineCore& c) { return c.Response.GraphBackColor(); }},
        {"impedance graph: the fine grid", 1, "grafon1", "frmBodeGraphPreferences", 2, "#234567",
         RgbColour(0x23, 0x45, 0x67), [](const EngineCore& c) { return c.Impedance.GridFineColor(); }},
        {"polar diagram: the grid", 3, "grafon10", "frmPolarGraphPreferences", 3, "#345678",
         RgbColour(0x34, 0x56, 0x78), [](const EngineCore& c) { return c.VerticalPolar.GridColor(); }},
    };
    return rows;
}

// The four graphs' settings files: where each is, and what writes it as the program does at its end.
struct GraphSettingsFile
{
    QString path;
    std::function<void()> save;
};

std::vector<GraphSettingsFile> GraphSettingsFiles(EngineCore& core)
{
    return {
        {core.Response.PropertiesFile(), [&core] { core.Response.SaveProperties(); }},
        {core.Impedance.PropertiesFile(), [&core] { core.Impedance.SaveProperties(); }},
        {core.FineResponse.PropertiesFile(), [&core] { core.FineResponse.SaveProperties(); }},
        {core.VerticalPolar.PropertiesFile(), [&core] { core.VerticalPolar.SaveProperties(); }},
    };
}

// The files' lines, each named by its file and number ("grafon1:12=255").
QStringList GraphSettingsLines(const std::vector<GraphSettingsFile>& files)
{
    QStringList lines;
    for (const GraphSettingsFile& settings : files) {
        QFile file(settings.path + QStringLiteral(".prs"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << settings.path.toStdString();
        const QString name = QFileInfo(settings.path).fileName();
        int number = 0;
        for (const QString& line : QString::fromLatin1(file.readAll()).remove(u'\r').split(u'\n'))
            lines << QStringLiteral("%1:%2=%3").arg(name).arg(++number).arg(line);
    }
    return lines;
}

QStringList GraphSettingsAsSaved(const std::vector<GraphSettingsFile>& files)
{
    for (const GraphSettingsFile& file : files)
        file.save();
    return GraphSettingsLines(files);
}

// The lines that differ, "before -> after".
QStringList ChangedLines(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i))
            changed << before.value(i) + QStringLiteral(" -> ") + after.value(i);
    return changed;
}

// Qt's colour dialog's HTML box: its one text box that is not part of a number box. (Tab reaches
// it; its access key Alt+H works through a shortcut, which X's keys reach as no key press.)
QWidget* HtmlBox(QWidget& colourDialog)
{
    for (QLineEdit* box : colourDialog.findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
            return box;
    return nullptr;
}

// The changed lines but those of the fine-scale graph's file that now read as the same line of the
// response graph's: the fine-scale graph shows the response's curves, and an OK of the response's
// (or the impedance's) properties gives it their colours, which it may do first in either run.
QStringList WithoutCarriedLines(const QStringList& changed, const QStringList& now)
{
    static const QRegularExpression fine(QStringLiteral("^grafon2:(\\d+)=.* -> grafon2:\\1=(.*)$"));
    QStringList left;
    for (const QString& line : changed) {
        const QRegularExpressionMatch match = fine.match(line);
        if (!match.hasMatch()
            || !now.contains(QStringLiteral("grafon0:%1=%2").arg(match.captured(1), match.captured(2))))
            left << line;
    }
    return left;
}

class GraphColoursByKeys : public KeyboardJourneyOnX
{
protected:
    // The program started in the layout and the language of the run.
    void StartInTheLayout(int layout)
    {
        StartInTheLanguage(SavedProjectLeftInLayout(layout, QSize(1100, 680)));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Running().Core().State.Environment(EnvLayout).ToInteger(), layout);
    }

    // In the column layout the polar diagram comes to the Graph menu once its tab has been shown:
    // Ctrl+Tab to the results window, Tab to its tab strip, Right.
    void ShowThePolarTabByKeys()
    {
        frmGrafici& results = *Running().ResultsWindow().Window();
        const auto tab = static_cast<std::size_t>(Running().Core().State.SchedaGraficoCorrente);
        ASSERT_EQ(Run({{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
                        [this, &results, tab](QWidget&) {
                            return ReachAndPress(ControlsOf(results).imgTab.at(tab), {{XKey::Right}});
                        }}}),
                  QStringList());
    }

    // The menu of the menu bar that holds the Properties submenu.
    int GraphMenu()
    {
        const MainMenus& menus = Running().Strip().Menus();
        for (int k = 0; k < MainMenus::MenuCount; ++k)
            if (menus.mnuMenu.at(static_cast<std::size_t>(k))
                    ->actions()
                    .contains(menus.mnuGraficoProprietàIndex->menuAction()))
                return k;
        return -1;
    }

    // Alt and the Graph menu's letter, Down to Properties and Enter, Down to the graph and Enter;
    // the properties window opens with the keyboard on the chosen grid style. With `change`: Tab to
    // the row's swatch, Space, and in the colour dialog Tab to its HTML box, the colour typed and
    // Enter; then Enter in the properties window presses OK.
    std::vector<Stage> StagesOf(const GraphColourRow& row, bool change)
    {
        QMenu* properties = Running().Strip().Menus().mnuGraficoProprietàIndex;
        std::vector<Stage> stages = MenuStages(GraphMenu(),
                                               [properties](const MainMenus&) { return properties->menuAction(); });
        QAction* item = MainMenus::GraphItem(properties, row.graphIndex);
        stages.push_back({QStringLiteral("the Properties submenu"),
                          [properties]() -> QWidget* {
                              return QApplication::activePopupWidget() == properties ? properties : nullptr;
                          },
                          [this, properties, item](QWidget&) { return DownAndEnter(*properties, item); }});
        const char* name = row.dialog;
        const auto pressOk = [this, name](QWidget& dialog) {
            if (const QString fault = Press({kEnter}); !fault.isEmpty())
                return fault;
            if (!QTest::qWaitFor([&] { return OpenDialog(name) != &dialog; }, kPatienceMs))
                return QStringLiteral("Enter left it open");
            return QString();
        };
        stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                          [this, &row, change, pressOk](QWidget& dialog) {
                              // A window manager hands the keyboard over in its own time.
                              const auto onTheChosenGrid = [&dialog] {
                                  auto* option = qobject_cast<QRadioButton*>(QApplication::focusWidget());
                                  return option && option->isChecked() && option->window() == &dialog;
                              };
                              if (!QTest::qWaitFor(onTheChosenGrid, kPatienceMs))
                                  return QStringLiteral("the keyboard is not on the chosen grid style");
                              if (!change)
                                  return pressOk(dialog);
                              QLabel* swatch = static_cast<GraphPreferencesDialog&>(dialog).LblColore.at(row.swatch);
                              if (const QString fault = TabTo(swatch); !fault.isEmpty())
                                  return fault;
                              return Press({kSpace});
                          }});
        if (!change)
            return stages;
        stages.push_back({QStringLiteral("the colour dialog"), [] { return OpenDialog("QColorDialog"); },
                          [this, &row](QWidget& dialog) {
                              if (const QString fault = TabTo(HtmlBox(dialog)); !fault.isEmpty())
                                  return fault;
                              if (const QString fault = Press(Typed(row.typed) + Keystrokes{kEnter}); !fault.isEmpty())
                                  return fault;
                              if (!QTest::qWaitFor([&] { return OpenDialog("QColorDialog") != &dialog; }, kPatienceMs))
                                  return QStringLiteral("Enter left it open");
                              return QString();
                          }});
        // Back in the properties window, once it holds the keyboard again: on the swatch. The
        // stages run from the event loop of the dialog open at the time, so this one waits until
        // the colour dialog is gone, not only hidden: run from within the colour dialog's own loop,
        // as soon as the keys reach the properties window, it would hold the colour choice from
        // returning to the window, which then could never take the keyboard back.
        stages.push_back(
            {QString::fromLatin1(name),
             [name]() -> QWidget* {
                 QWidget* dialog = OpenDialog(name);
                 return dialog && dialog->findChildren<QColorDialog*>().isEmpty() ? dialog : nullptr;
             },
             [&row, pressOk](QWidget& dialog) {
                 // Qt follows the X keyboard as its events come in.
                 QLabel* swatch = static_cast<GraphPreferencesDialog&>(dialog).LblColore.at(row.swatch);
                 if (!QTest::qWaitFor([swatch] { return QApplication::focusWidget() == swatch; }, kPatienceMs))
                     return QStringLiteral("the keyboard is not back on the swatch");
                 return pressOk(dialog);
             }});
        return stages;
    }

    // Each row by keys, twice: OK with nothing changed, then the colour changed and OK. Between the
    // two the graphs' settings files differ in that colour's line alone, and the project not at
    // all, but for the fine-scale graph's lines that carry the response's curve colours; the files
    // the program writes as it ends hold the same. (The first OK is the measure, not the start:
    // confirming the response graph's properties gives the fine-scale graph the response's curve
    // colours, which rewrites those lines of its file after a first start.)
    void ChangeEachColourByKeys()
    {
        EngineCore& core = Running().Core().Core;
        const std::vector<GraphSettingsFile> files = GraphSettingsFiles(core);
        QStringList now;
        for (const GraphColourRow& row : GraphColourRows()) {
            SCOPED_TRACE(row.name);
            const Progetto project = ProjectAsSaved();
            EXPECT_EQ(Run(StagesOf(row, false)), QStringList());
            const QStringList confirmed = GraphSettingsAsSaved(files);
            EXPECT_EQ(Run(StagesOf(row, true)), QStringList());
            EXPECT_EQ(row.kept(core), row.colour);
            now = GraphSettingsAsSaved(files);
            const QStringList changed = WithoutCarriedLines(ChangedLines(confirmed, now), now);
            const QRegularExpression theColour(
                QStringLiteral("^%1:(\\d+)=.* -> %1:\\1=%2$").arg(QLatin1String(row.file)).arg(row.colour));
            EXPECT_TRUE(changed.size() == 1 && theColour.match(changed.front()).hasMatch())
                << changed.join(u'\n').toStdString();
            EXPECT_EQ(RecordDifferences(project, ProjectAsSaved()), QStringList());
        }
        ExitProgram();
        EXPECT_EQ(ChangedLines(now, GraphSettingsLines(files)), QStringList())
            << "as the program wrote them at its end";
    }
};

// The three graphs' properties windows of the column layout, the polar diagram offered once its
// tab has been shown by keys.
TEST_P(GraphColoursByKeys, InTheColumnLayoutEachGraphTakesOneColourByKeysAndNothingElse)
{
    StartInTheLayout(ModoFiltriASinistra);
    ASSERT_FALSE(HasFatalFailure());
    ShowThePolarTabByKeys();
    ASSERT_FALSE(HasFatalFailure());
    ChangeEachColourByKeys();
}

// The same, each graph in a window of its own.
TEST_P(GraphColoursByKeys, InTheSeparateWindowsEachGraphTakesOneColourByKeysAndNothingElse)
{
    StartInTheLayout(ModoFinestreSeparate);
    ASSERT_FALSE(HasFatalFailure());
    ChangeEachColourByKeys();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, GraphColoursByKeys, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, GraphColoursByKeys,
                         testing::Combine(testing::Values(false), testing::Values(0, 1)), LanguageName);
