// Every dialog opened by keys (the menus' commands, the function keys, each step of the
// new-project wizard and the question before it, printing, choosing what to import) shows where
// the keyboard is from its opening: the real program on X (under xvfb-run at the screen size the
// test is registered with), under a window manager (openbox) and with none, in both languages.
// At its opening the control that holds the keyboard draws its mark (the control on the screen
// then is what it is after Tab and Shift+Tab), a group of options has it on the chosen option,
// and a stray Space, then Esc, changes nothing saved; once the dialog has closed, the main window
// has the X keyboard and its active window is outlined, before any key.
#include "engine/AppState.h"
#include "journeys/KeyboardJourneyOnX.h"
#include "journeys/ScreenChecks.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <vector>

namespace {

class DialogFocusOnX;

// A dialog and the keys that open it from the main window.
struct DialogRow
{
    const char* name;
    const char* dialog; // by object name, or class
    std::function<std::vector<Stage>(DialogFocusOnX&)> opening;
    // A window with no controls, which any key closes (the about window).
    bool closedByAnyKey = false;
};

class DialogFocusOnX : public KeyboardJourneyOnX
{
public:
    using KeyboardJourneyOnX::ByKey;
    using KeyboardJourneyOnX::ByMenu;
    using KeyboardJourneyOnX::GraphItem;
    using KeyboardJourneyOnX::ImportOf;
    using KeyboardJourneyOnX::PolarDiagramShownThen;

    // File ▸ New Project by Ctrl+N, and Enter in each of the wizard's steps before the one looked
    // at (0 the project's properties, 1 the crossover design, 2 the listening geometry).
    std::vector<Stage> WizardStep(int step)
    {
        std::vector<Stage> stages = ByKey({XKey::LetterN, KeysThroughX::Held::Ctrl});
        // The project opened at the start counts as changed (its curves were computed after the
        // load), so New asks first whether to save it.
        stages.push_back({QStringLiteral("the question to save"), [] { return OpenDialog("QMessageBox"); },
                          [this](QWidget& box) { return AnswerNo(box); }});
        static const char* const kSteps[] = {"frmProprieta", "frmCalcoloCrossover2"};
        for (int before = 0; before < step; ++before) {
            const char* name = kSteps[before];
            stages.push_back({QString::fromLatin1(name), [name] { return OpenDialog(name); },
                              [this](QWidget&) { return Press({kEnter}); }});
        }
        return stages;
    }

    // At the dialog's opening: its focus marked and on a chosen option. The faults. Only the area
    // of the control with the focus is looked at, where its mark is drawn: Qt draws an icon a
    // little differently once its button has had the focus (a question box's No, 163 pixels).
    QStringList MarkedAtOpening(QWidget& dialog)
    {
        const auto focusArea = [&dialog](const QWidget& focus) {
            return QRect(focus.mapTo(&dialog, QPoint(0, 0)), focus.size());
        };
        // A window manager hands the keyboard over in its own time.
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && focus->window() == &dialog
                        && PixelsUnlikeAFreshDrawing(dialog, focusArea(*focus)) == 0;
                },
                kPatienceMs)) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != &dialog)
                return {QStringLiteral("no control of it holds the keyboard")};
            return {QStringLiteral("the screen does not show what the control with the focus draws")};
        }
        QStringList faults;
        QWidget* focus = QApplication::focusWidget();
        if (auto* option = qobject_cast<QRadioButton*>(focus); option && !option->isChecked())
            faults << QStringLiteral("the keyboard is on an option not chosen: ") + option->text();
        const QRect area = focusArea(*focus);
        const QImage opened = ShownOnScreen(dialog);
        // Tab, then Shift+Tab: the key X gives for Tab with Shift.
        if (const QString fault = Press({kTab, {kBackTab}}); !fault.isEmpty())
            return faults << fault;
        static_cast<void>(QTest::qWaitFor(
            [&] { return QApplication::focusWidget() == focus && PixelsUnlikeAFreshDrawing(dialog, area) == 0; },
            kPatienceMs));
        if (QApplication::focusWidget() != focus)
            faults << QStringLiteral("Tab and Shift+Tab did not bring the keyboard back");
        else if (const qsizetype changed = PixelsChangedWithin(opened, ShownOnScreen(dialog), area))
            faults << QStringLiteral("%1 pixels of the control with the focus differ from the opening after Tab "
                                     "and Shift+Tab")
                          .arg(changed);
        return faults;
    }

    // At the dialog's opening: its focus marked and on a chosen option; a stray Space, and Esc
    // until it has closed. The faults.
    QString AtOpening(QWidget& dialog)
    {
        QStringList faults = MarkedAtOpening(dialog);
        faults << Press({kSpace});
        // Esc closes what is on top: a list or an edit the stray Space opened, else the dialog.
        // A key's handling is over once Press returns, and what it posted is run before the next
        // look, so no Esc reaches the window below however slow the machine.
        for (int esc = 0; esc < 3 && dialog.isVisible(); ++esc) {
            faults << Press({kEsc});
            QCoreApplication::sendPostedEvents();
        }
        faults.removeAll(QString());
        return faults.join(QStringLiteral("; "));
    }

    // A window with no controls: it holds the X keyboard, and a stray Space closes it.
    QString ClosedByAKey(QWidget& window)
    {
        if (!QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(window); }, kPatienceMs))
            return QStringLiteral("it has not the X keyboard");
        if (const QString fault = Press({kSpace}); !fault.isEmpty())
            return fault;
        return QTest::qWaitFor([&] { return !window.isVisible(); }, kPatienceMs) ? QString()
                                                                                 : QStringLiteral("Space left it open");
    }

    // A question box, its focus marked at its opening, answered No by Tab and Space.
    QString AnswerNo(QWidget& box)
    {
        QStringList faults = MarkedAtOpening(box);
        auto* question = qobject_cast<QMessageBox*>(&box);
        faults << (question ? TabTo(question->button(QMessageBox::No)) : QStringLiteral("not a question box"));
        faults.removeAll(QString());
        if (faults.isEmpty())
            faults << Press({kSpace});
        faults.removeAll(QString());
        return faults.join(QStringLiteral("; "));
    }
};

TEST_P(DialogFocusOnX, EveryDialogOpensWithItsFocusMarkedAndAStraySpaceChangesNothingSaved)
{
    const QString project = SavedProject();
    StartInTheLanguage(project);
    ASSERT_FALSE(HasFatalFailure());
    using Held = KeysThroughX::Held;
    const std::vector<DialogRow> rows = {
        {"drivers table", "frmLoudspeakers", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 1}); }},
        {"crossover design", "frmCalcoloCrossover2", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 2}); }},
        {"listening geometry", "frmSistema", [](DialogFocusOnX& j) { return j.ByKey({XKey::F4}); }},
        {"compensation view", "frmReteCompensazione", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 4}); }},
        {"project properties", "frmProprieta", [](DialogFocusOnX& j) { return j.ByKey({XKey::F1 + 6}); }},
        {"print", "frmStampa",
         [](DialogFocusOnX& j) {
             return j.ByKey({XKey::LetterP, Held::Ctrl});
         }},
        {"preferences", "frmPreferenze", [](DialogFocusOnX& j) { return j.ByMenu(0, &MainMenus::mnuFilePreferenze); }},
        {"response graph properties", "frmBodeGraphPreferences",
         [](DialogFocusOnX& j) { return j.GraphItem(&MainMenus::mnuGraficoProprietàIndex, 0); }},
        {"impedance graph properties", "frmBodeGraphPreferences",
         [](DialogFocusOnX& j) { return j.GraphItem(&MainMenus::mnuGraficoProprietàIndex, 1); }},
        {"polar diagram properties", "frmPolarGraphPreferences",
         [](DialogFocusOnX& j) {
             return j.PolarDiagramShownThen(j.GraphItem(&MainMenus::mnuGraficoProprietàIndex, kPolarDiagram));
         }},
        {"graph picture file chooser", "QFileDialog",
         [](DialogFocusOnX& j) { return j.GraphItem(&MainMenus::mnuGraficoSalvaIndex, 0); }},
        {"project file chooser", "QFileDialog",
         [](DialogFocusOnX& j) {
             return j.ByKey({XKey::LetterO, Held::Ctrl});
         }},
        {"about", "frmSplashScreen", [](DialogFocusOnX& j) { return j.ByMenu(4, &MainMenus::mnuAiutoInformazioni); },
         true},
        {"wizard: project properties", "frmProprieta", [](DialogFocusOnX& j) { return j.WizardStep(0); }},
        {"wizard: crossover design", "frmCalcoloCrossover2", [](DialogFocusOnX& j) { return j.WizardStep(1); }},
        {"wizard: listening geometry", "frmSistema", [](DialogFocusOnX& j) { return j.WizardStep(2); }},
        {"choose what to import", "frmSceltaSezioni", [project](DialogFocusOnX& j) { return j.ImportOf(project); }},
    };
    mdiMainForm& main = Running().MainWindow();
    for (const DialogRow& row : rows) {
        SCOPED_TRACE(row.name);
        const SavedState before = AsSaved();
        std::vector<Stage> stages = row.opening(*this);
        const char* name = row.dialog;
        stages.push_back(
            {QString::fromLatin1(name), [name] { return OpenDialog(name); },
             [this, &row](QWidget& dialog) { return row.closedByAnyKey ? ClosedByAKey(dialog) : AtOpening(dialog); }});
        EXPECT_EQ(Run(stages), QStringList());
        EXPECT_EQ(ChangesSaved(before), QStringList());
        // Before any key the main window has the X keyboard back, and its active window is outlined.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_keys.HoldsTheFocus(main); }, kPatienceMs))
            << "the main window has not the X keyboard after the dialog closed";
        const auto outlined = [&main] {
            QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
            const QWidget* outline = active ? active->findChild<QWidget*>(QStringLiteral("activeWindowOutline"))
                                            : nullptr;
            const QWidget* focus = QApplication::focusWidget();
            return outline && outline->isVisible() && focus && active->isAncestorOf(focus);
        };
        EXPECT_TRUE(QTest::qWaitFor(outlined, kPatienceMs)) << "no window outlined with the keyboard in it";
    }
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Openbox, DialogFocusOnX, testing::Combine(testing::Values(true), testing::Values(0, 1)),
                         LanguageName);
INSTANTIATE_TEST_SUITE_P(NoWindowManager, DialogFocusOnX,
                         testing::Combine(testing::Values(false), testing::Values(0, 1)), LanguageName);
