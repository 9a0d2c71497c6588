// Every dialog opened by keys (the menus' commands, the function keys, each step of the
// new-project wizard and the question before it, printing, choosing what to import) shows where
// the keyboard is from its opening: the real program on X (under xvfb-run at the screen size the
// test is registered with), under a window manager (openbox) and with none, in both languages.
// At its opening the control that holds the keyboard draws its mark (the control on the screen
// then is what it is after Tab and Shift+Tab), a group of options has it on the chosen option,
// and a stray Space, then Esc, changes nothing saved; once the dialog has closed, the main window
// has the X keyboard and its active window is outlined, before any key.
#include "app/EveryProgramDialog.h"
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

class DialogFocusOnX : public KeyboardJourneyOnX
{
public:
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

protected:
    // A question box, its focus marked at its opening, answered No by Tab and Space.
    QString AnswerNo(QWidget& box) override
    {
        QStringList faults = MarkedAtOpening(box);
        faults << KeyboardJourneyOnX::AnswerNo(box);
        faults.removeAll(QString());
        return faults.join(QStringLiteral("; "));
    }
};

TEST_P(DialogFocusOnX, EveryDialogOpensWithItsFocusMarkedAndAStraySpaceChangesNothingSaved)
{
    const QString project = SavedProject();
    StartInTheLanguage(project);
    ASSERT_FALSE(HasFatalFailure());
    mdiMainForm& main = Running().MainWindow();
    for (const ProgramDialog& row : DialogsOpenedByKeys(Running())) {
        // The question before a new project is walked in each step of the wizard, answered No
        // there: a stray Space on it would answer it.
        if (row.name == QLatin1String("question-before-a-new-project"))
            continue;
        SCOPED_TRACE(row.name.toStdString());
        const SavedState before = AsSaved();
        std::vector<Stage> stages = OpeningByKeys(row, project);
        const QByteArray name = row.shows.toUtf8();
        stages.push_back(
            {row.shows, [name] { return OpenDialog(name.constData()); },
             [this, &row](QWidget& dialog) { return row.closer ? AtOpening(dialog) : ClosedByAKey(dialog); }});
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
