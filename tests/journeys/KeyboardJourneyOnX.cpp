/*
 * Turns the ways to open a dialog into lists of stages, plays them as key presses through X, and
 * compares what the program would save before and after. The builders only describe a journey; Run
 * later polls each stage's ready and calls its act. Widgets looked up inside a stage's lambdas are
 * found at that moment, those looked up outside them while the list is built, so such a list needs
 * a program already started. Faults travel back as texts, an empty one meaning success. The
 * helpers for saved state write to disk first and read the result back, so a comparison sees what
 * a save keeps.
 */
#include "journeys/KeyboardJourneyOnX.h"

#include "app/EveryProgramDialog.h"
#include "app/Program.h"
#include "base/LanguageTexts.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiControls.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace {
// The Verify menu's title, which differs between the languages.
constexpr int kVerifyMenuText = 6;
} // namespace

Keystrokes Typed(const char* text)
{
    Keystrokes keys;
    // Each byte becomes one keystroke; going through unsigned char keeps a byte of 0x80 or more
    // from being sign-extended into a huge symbol.
    for (const char* c = text; *c; ++c)
        keys.push_back({static_cast<uint32_t>(static_cast<unsigned char>(*c))});
    return keys;
}

// The left side is taken by value, so the caller's sequence stays as it was while the copy grows.
Keystrokes operator+(Keystrokes first, const Keystrokes& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

QString KeyboardJourneyOnX::Press(const Keystrokes& keys)
{
    // The first key that cannot be sent ends the sequence; the keys after it are not pressed.
    for (const Keystroke& key : keys)
        if (const QString fault = m_keys.Press(key.symbol, key.held); !fault.isEmpty())
            return fault;
    return {};
}

QString KeyboardJourneyOnX::TabTo(QWidget* control)
{
    // A hidden or null control is refused at once, before sixty Tabs are spent on it.
    if (!control || !control->isVisible())
        return QStringLiteral("the control is not shown");
    // The focus is tested before each press, so a control that already has it costs no key. The
    // limit of 60 ends the search when the focus goes round without meeting the control.
    for (int tab = 0; tab < 60 && QApplication::focusWidget() != control; ++tab)
        if (const QString fault = Press({kTab}); !fault.isEmpty())
            return fault;
    return QApplication::focusWidget() == control ? QString() : QStringLiteral("Tab never reaches the control");
}

QWidget* KeyboardJourneyOnX::WindowOf(QWidget* widget)
{
    QWidget* window = widget;
    // Climbs the parents and stops at a QMdiSubWindow, or just below the MDI area, its viewport or
    // a top-level window. Two widgets of one subwindow therefore give the same pointer, which is
    // what CtrlTabTo compares. Null gives null.
    while (window && window->parentWidget() && !qobject_cast<QMdiSubWindow*>(window)
           && !window->parentWidget()->inherits("QMdiArea") && !window->parentWidget()->isWindow()
           && window->parentWidget()->parentWidget() && !window->parentWidget()->parentWidget()->inherits("QMdiArea"))
        window = window->parentWidget();
    return window;
}

QString KeyboardJourneyOnX::CtrlTabTo(QWidget* control)
{
    // Compares windows, not controls: focus anywhere in the control's window is enough, and TabTo
    // does the rest. With no focus widget it is false.
    const auto holds = [&] {
        QWidget* focus = QApplication::focusWidget();
        return focus && WindowOf(focus) == WindowOf(control);
    };
    const auto windows = static_cast<int>(Running().MainWindow().mdiArea()->subWindowList().size());
    // One press per subwindow at most: with three windows open, up to three presses, and none if
    // the focus is already in the right one.
    for (int tab = 0; tab < windows && !holds(); ++tab) {
        if (const QString fault = m_keys.Press(XKey::Tab, KeysThroughX::Held::Ctrl); !fault.isEmpty())
            return fault;
        // Pending work is let run before the focus is read again; otherwise the loop could judge
        // by the old window and press once too often.
        Settle();
    }
    return holds() ? QString() : QStringLiteral("Ctrl+Tab never comes to its window");
}

QString KeyboardJourneyOnX::ReachAndPress(QWidget* control, const Keystrokes& keys)
{
    if (!control)
        return QStringLiteral("the window shows no such control");
    // The window comes first, then the control within it; the keys are pressed only if both were
    // reached, since elsewhere they would act on another control.
    QString fault = CtrlTabTo(control);
    if (fault.isEmpty())
        fault = TabTo(control);
    return fault.isEmpty() ? Press(keys) : fault;
}

QString KeyboardJourneyOnX::TabToButton(ToolboxStrip& toolbox, GraphToolbox::ToolboxButton button)
{
    // An empty key list makes this only move the focus to the toolbox.
    if (const QString fault = ReachAndPress(&toolbox, {}); !fault.isEmpty())
        return fault;
    // The toolbox is one widget with several buttons inside, so the focus widget does not tell
    // which button is current; KeyButton does. Four Tabs are the limit.
    for (int tab = 0; tab < 4 && toolbox.KeyButton() != button; ++tab)
        if (const QString fault = Press({kTab}); !fault.isEmpty())
            return fault;
    // The focus is checked as well as the button, because a Tab may also have left the toolbox.
    return toolbox.hasFocus() && toolbox.KeyButton() == button ? QString()
                                                               : QStringLiteral("Tab never reaches the button");
}

// The item function is called here, while the list is built, and only the resulting action is kept
// in the stage.
std::vector<Stage> KeyboardJourneyOnX::MenuStages(int menu, const std::function<QAction*(const MainMenus&)>& item)
{
    QMenu* popup = Running().Strip().Menus().mnuMenu[static_cast<std::size_t>(menu)];
    const QString title = popup->title();
    const auto amp = title.indexOf(u'&');
    // The access letter follows the ampersand: a title "&File" gives 'f', in lower case because no
    // Shift is held. A title with no ampersand, or with one at its end, gives 0.
    const uint32_t letter = amp >= 0 && amp + 1 < title.size() ? title.at(amp + 1).toLower().unicode() : 0;
    QAction* action = item(Running().Strip().Menus());
    return {
        {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
         [this, letter](QWidget&) {
             return Press({{letter, KeysThroughX::Held::Alt}});
         }},
        {QStringLiteral("the menu"), [this, menu] { return OpenMenu(menu); },
         [this, popup, action](QWidget&) { return DownAndEnter(*popup, action); }},
    };
}

std::vector<Stage> KeyboardJourneyOnX::ByKey(Keystroke key)
{
    return {{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
             [this, key](QWidget&) { return Press({key}); }}};
}

std::vector<Stage> KeyboardJourneyOnX::GraphItem(QMenu* MainMenus::*submenu, int graph)
{
    QMenu* items = Running().Strip().Menus().*submenu;
    // The submenu's own entry in menu 3 is a plain item to the first two stages: Down lights it
    // and Enter opens the submenu.
    std::vector<Stage> stages = MenuStages(3, [items](const MainMenus&) { return items->menuAction(); });
    QAction* item = MainMenus::GraphItem(items, graph);
    // Waits until the submenu itself is the active popup; before that, Down would still move in
    // the parent menu.
    stages.push_back({QStringLiteral("the submenu"),
                      [items]() -> QWidget* { return QApplication::activePopupWidget() == items ? items : nullptr; },
                      [this, items, item](QWidget&) { return DownAndEnter(*items, item); }});
    return stages;
}

// The list passed in must not be empty, since its first stage's ready is wrapped. The wrapper
// keeps a copy of the old ready and calls it only once the diagram's entry is visible.
std::vector<Stage> KeyboardJourneyOnX::PolarDiagramShownThen(std::vector<Stage> then)
{
    // The entry of the Properties submenu is the sign that the tab has been shown, whichever
    // submenu the following stages use.
    QAction* polar = MainMenus::GraphItem(Running().Strip().Menus().mnuGraficoProprietàIndex, kPolarDiagram);
    std::vector<Stage> stages = {
        {QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
         [this, polar](QWidget&) {
             if (polar->isVisible())
                 return QString();
             const frmGraficiControls& results = ControlsOf(*Running().ResultsWindow().Window());
             // Read when the stage acts, so the focus goes to the tab that is current then, from
             // which Right moves on.
             const auto tab = static_cast<std::size_t>(Running().Core().State.SchedaGraficoCorrente);
             if (const QString fault = CtrlTabTo(results.imgTab[tab]); !fault.isEmpty())
                 return fault;
             if (const QString fault = TabTo(results.imgTab[tab]); !fault.isEmpty())
                 return fault;
             // Two Rights at most, with the entry's visibility tested before each, so the loop
             // stops as soon as the polar diagram is shown.
             for (int right = 0; right < 2 && !polar->isVisible(); ++right)
                 if (const QString fault = Press({{XKey::Right}}); !fault.isEmpty())
                     return fault;
             return polar->isVisible() ? QString() : QStringLiteral("no tab shows the polar diagram");
         }}};
    // The next stage starts while this one still presses its keys: it waits for the entries.
    then.front().ready = [polar, ready = then.front().ready]() { return polar->isVisible() ? ready() : nullptr; };
    stages.insert(stages.end(), then.begin(), then.end());
    return stages;
}

std::vector<Stage> KeyboardJourneyOnX::DriverEditorByKeys()
{
    // The filter window is looked up when the stage acts, not when the list is built.
    return {{QStringLiteral("the main window"), [this]() -> QWidget* { return &Running().MainWindow(); },
             [this](QWidget&) { return ReachAndPress(ControlsOf(Filter(2)).imgSpeaker1, {kSpace}); }}};
}

std::vector<Stage> KeyboardJourneyOnX::WizardStep(int step)
{
    std::vector<Stage> stages = ByKey({XKey::LetterN, KeysThroughX::Held::Ctrl});
    // The project opened at the start counts as changed (its curves were computed after the
    // load), so New asks first whether to save it.
    stages.push_back({QStringLiteral("the question to save"), [] { return OpenDialog("QMessageBox"); },
                      [this](QWidget& box) { return AnswerNo(box); }});
    static const char* const kSteps[] = {"frmProprieta", "frmCalcoloCrossover2"};
    // Step 0 adds nothing after the question; step 2 adds an Enter in both dialogs, four stages in
    // all. The step must not exceed 2, the length of kSteps.
    for (int before = 0; before < step; ++before) {
        const char* name = kSteps[before];
        stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                          [this](QWidget&) { return Press({kEnter}); }});
    }
    return stages;
}

QString KeyboardJourneyOnX::AnswerNo(QWidget& box)
{
    auto* question = qobject_cast<QMessageBox*>(&box);
    if (!question)
        return QStringLiteral("not a question box");
    // A box without a No button gives a null pointer here, which TabTo reports as a fault.
    if (const QString fault = TabTo(question->button(QMessageBox::No)); !fault.isEmpty())
        return fault;
    return Press({kSpace});
}

namespace {

// The key X sends for a key of the list: a function key or a letter, Ctrl held or not.
Keystroke KeystrokeOf(QKeyCombination key)
{
    const int code = key.key();
    // Keys are mapped by their distance from the first of their range: F5 becomes XKey::F1 + 4,
    // and Qt's N becomes 'n'. A key outside both ranges becomes 0.
    const uint32_t symbol = code >= Qt::Key_F1 && code <= Qt::Key_F12
        ? XKey::F1 + static_cast<uint32_t>(code - Qt::Key_F1)
        : code >= Qt::Key_A && code <= Qt::Key_Z ? static_cast<uint32_t>('a' + (code - Qt::Key_A))
                                                 : 0;
    // The failure is recorded but does not stop the function, so the keystroke is still returned.
    EXPECT_NE(symbol, 0U) << "no X key for " << code;
    return {symbol,
            key.keyboardModifiers().testFlag(Qt::ControlModifier) ? KeysThroughX::Held::Ctrl
                                                                  : KeysThroughX::Held::None};
}

} // namespace

std::vector<Stage> KeyboardJourneyOnX::OpeningByKeys(const ProgramDialog& dialog, const QString& project)
{
    const KeyRoad& road = dialog.keys;
    switch (road.kind) {
    case KeyRoad::Kind::Key:
        return ByKey(KeystrokeOf(road.key));
    case KeyRoad::Kind::MenuItem:
        return ByMenu(road.menu, road.item);
    case KeyRoad::Kind::GraphItem:
        return road.graph == kPolarDiagram ? PolarDiagramShownThen(GraphItem(road.submenu, road.graph))
                                           : GraphItem(road.submenu, road.graph);
    case KeyRoad::Kind::DriverPicture:
        return DriverEditorByKeys();
    case KeyRoad::Kind::Import:
        return ImportOf(project);
    case KeyRoad::Kind::WizardStep:
        return WizardStep(road.step);
    case KeyRoad::Kind::None:
        break;
    }
    // Run takes an empty list as already finished and reports no fault, so a dialog without a road
    // has to fail here.
    ADD_FAILURE() << dialog.name.toStdString() << " has no road of keys";
    return {};
}

std::vector<Stage> KeyboardJourneyOnX::ImportOf(const QString& project)
{
    std::vector<Stage> stages = ByKey({XKey::LetterO, KeysThroughX::Held::Ctrl});
    // The bytes are copied into the stage, so they still exist when the chooser opens and the path
    // is typed.
    const QByteArray path = project.toUtf8();
    stages.push_back({QStringLiteral("the file chooser"), [] { return OpenDialog("QFileDialog"); },
                      [this, path](QWidget&) { return Press(Typed(path.constData()) + Keystrokes{kEnter}); }});
    return stages;
}

QStringList KeyboardJourneyOnX::Run(const std::vector<Stage>& stages)
{
    QStringList faults;
    // The index of the one stage allowed to start; the timers of the others tick without effect.
    // Setting it to stages.size() abandons the rest.
    std::size_t next = 0;
    // Tells the cleaner and the final wait that no more keys are coming; with no stages that holds
    // from the start.
    bool lastDone = stages.empty();
    QElapsedTimer waiting;
    // Declared after the variables its callbacks capture by reference, so the timers are destroyed
    // before them.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (std::size_t k = 0; k < stages.size(); ++k) {
        timers.push_back(std::make_unique<QTimer>());
        QObject::connect(timers.back().get(), &QTimer::timeout, [&, k] {
            if (next != k)
                return;
            const Stage& stage = stages[k];
            QWidget* window = stage.ready();
            if (!window || !TakesKeys(*window)) {
                // The clock starts at the first tick that finds the window not ready and is
                // invalidated once a stage starts, so each stage has the full patience to itself.
                if (!waiting.isValid())
                    waiting.start();
                if (waiting.elapsed() > kPatienceMs) {
                    faults << stage.what + QStringLiteral(" never took the keys");
                    next = stages.size();
                    lastDone = true;
                }
                return;
            }
            waiting.invalidate();
            // Must come before act, which may not return until the dialog it opens has closed. For
            // an import, the first timer sets next to 1 and sends Ctrl+O; inside the chooser's
            // loop the second timer finds next at 1, sets it to 2 and types the path. Advanced
            // after act, next would stay 0 and the chooser would wait for keys that never come.
            ++next;
            if (const QString fault = stage.act(*window); !fault.isEmpty()) {
                faults << stage.what + QStringLiteral(": ") + fault;
                // Stages not yet started are dropped, since their windows depend on this one
                // having worked.
                next = stages.size();
            }
            if (next == stages.size())
                lastDone = true;
        });
    }
    QTimer cleaner;
    QObject::connect(&cleaner, &QTimer::timeout, [&] {
        if (!lastDone)
            return;
        // A popup is closed before a modal window, one per tick, and each is reported as a fault.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            faults << QStringLiteral("a menu was left open");
            popup->close();
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            faults << QStringLiteral("%1 was left open").arg(QString::fromUtf8(modal->metaObject()->className()));
            // Ending a dialog through done gives its caller a definite Rejected; a modal window of
            // another class can only be closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        }
    });
    for (auto& timer : timers)
        timer->start(20);
    cleaner.start(20);
    static_cast<void>(QTest::qWaitFor(
        [&] { return lastDone && !QApplication::activeModalWidget() && !QApplication::activePopupWidget(); },
        kPatienceMs));
    Settle();
    return faults;
}

QString KeyboardJourneyOnX::DownAndEnter(QMenu& popup, QAction* item)
{
    // An item already lit when the menu opens needs no Down. Twenty presses are the limit, so an
    // item that is never lit ends in a fault, without Enter choosing something else.
    for (int down = 0; down < 20 && popup.activeAction() != item; ++down)
        if (const QString fault = Press({kDown}); !fault.isEmpty())
            return fault;
    if (popup.activeAction() != item)
        return QStringLiteral("Down never comes to the item");
    return Press({kEnter});
}

void KeyboardJourneyOnX::StartInTheLanguage(const QString& project, int layout)
{
    StartOnTheProject(project);
    m_answers.Pause();
    const bool italian = std::get<1>(GetParam()) == 1;
    // English in the default layout needs no earlier run, so the first start is kept.
    if (!italian && layout == 0)
        return;
    // Read before the flag is clicked, to be compared with the text after the restart.
    const QString english = Running().Core().Lingua.LanguageString(kVerifyMenuText);
    if (layout != 0)
        Running().Core().State.Environment(EnvLayout) = Variant::Integer32(layout);
    if (italian)
        ClickOn(Running().Strip().picFlag(1));
    // The language and layout are set in this first run, then the program is ended and started
    // again so that the second run begins with them.
    ExitProgram();
    StartOnTheProject(project);
    // The pause is made again after the second start, so that the keys rather than m_answers deal
    // with its dialogs.
    m_answers.Pause();
    if (italian)
        ASSERT_NE(Running().Core().Lingua.LanguageString(kVerifyMenuText), english);
}

Progetto KeyboardJourneyOnX::ProjectAsSaved()
{
    // Saved under a name of its own in m_home, so the project the journey opened is not
    // overwritten.
    const QString path = m_home.filePath(QStringLiteral("as-it-is-now.qmt"));
    Progetto project;
    DriverCurveSet curves;
    EXPECT_TRUE(SalvaQMT(Running().Core().Files, path, Running().Core().State.ProgettoCorrente));
    EXPECT_TRUE(ReadProjectFile(Running(), path, project, curves));
    return project;
}

// The settings as their file holds them, one line a slot.
QStringList SettingsAsSaved(Program& program)
{
    EXPECT_TRUE(program.Core().Settings.SalvaEnvironment());
    QFile file(program.Core().Settings.Path());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so no difference is lost in decoding. Carriage
    // returns are dropped, and a final newline leaves an empty last entry.
    return QString::fromLatin1(file.readAll()).remove(u'\r').split(u'\n');
}

// The settings files as the program would write them now: the settings and the graphs' settings,
// one line a slot, by file.
std::map<QString, QStringList> SettingsFilesAsSaved(Program& program)
{
    std::map<QString, QStringList> files;
    files[program.Core().Settings.Path()] = SettingsAsSaved(program);
    const ResultGraphs& graphs = program.Core().Engine().Graphs;
    // The graphs write their files first; read earlier, the files would show an older state.
    graphs.Response.SaveProperties();
    graphs.Impedance.SaveProperties();
    graphs.FineResponse.SaveProperties();
    graphs.VerticalPolar.SaveProperties();
    for (const QString& name : {graphs.Response.PropertiesFile(), graphs.Impedance.PropertiesFile(),
                                graphs.FineResponse.PropertiesFile(), graphs.VerticalPolar.PropertiesFile()}) {
        const QString path = name + QStringLiteral(".prs");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[path] = QString::fromLatin1(file.readAll()).remove(u'\r').split(u'\n');
    }
    return files;
}

namespace {

// The lines that differ, each named by its file and line number.
QStringList FileDifferences(const std::map<QString, QStringList>& before, const std::map<QString, QStringList>& after)
{
    QStringList differences;
    for (const auto& [path, was] : before) {
        const auto found = after.find(path);
        // A file absent from the later state counts as empty, so its non-empty lines are reported.
        const QStringList now = found == after.end() ? QStringList() : found->second;
        for (qsizetype i = 0; i < std::max(was.size(), now.size()); ++i) {
            const QString a = i < was.size() ? was[i] : QString();
            const QString b = i < now.size() ? now[i] : QString();
            if (a != b)
                differences << QStringLiteral("%1:%2: %3->%4").arg(path).arg(i + 1).arg(a, b);
        }
    }
    return differences;
}

} // namespace

KeyboardJourneyOnX::SavedState KeyboardJourneyOnX::AsSaved()
{
    return {ProjectAsSaved(), SettingsFilesAsSaved(Running())};
}

QStringList KeyboardJourneyOnX::ChangesSaved(const SavedState& before)
{
    // Saves everything again to compare, so calling this rewrites the files on disk.
    return RecordDifferences(before.project, ProjectAsSaved())
        + FileDifferences(before.settings, SettingsFilesAsSaved(Running()));
}

std::string LanguageName(const testing::TestParamInfo<std::tuple<bool, int>>& info)
{
    // The name leaves out the window manager flag, and GoogleTest needs unique names within an
    // instantiation, so one instantiation can hold only one value of that flag for each language.
    return std::get<1>(info.param) == 0 ? "English" : "Italian";
}
